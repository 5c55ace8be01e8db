// The test programs' precompiled header: the standard headers plus GoogleTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cmake/pch_std.h"
