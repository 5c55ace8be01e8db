#pragma once
// The ad vocabulary lives in game/core/ad_types.h: the analytics reports of the core use it too,
// and the core includes nothing of the ad package.
#include "game/core/ad_types.h"
