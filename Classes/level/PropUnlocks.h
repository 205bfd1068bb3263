#pragma once

#include "playfield/FieldCodes.h"

/// Once `level` has been won, bricks drop `prop`, which starts at this upgrade level.
struct PropUnlock {
    int level;
    PropId prop;
    int upgrades;
};
constexpr PropUnlock kPropUnlocks[] = {
    {3, kPropPetShooting, 3}, {5, kPropStickyBar, 3},   {9, kPropMagnet, 3},   {15, kPropLongBar, 3},
    {20, kPropSafetyLine, 3}, {25, kPropExtraBalls, 1}, {30, kPropFireBall, 3}};
