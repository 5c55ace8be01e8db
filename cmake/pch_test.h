// The test programs' precompiled header: the standard headers plus GoogleTest.
#include "cmake/pch_std.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
