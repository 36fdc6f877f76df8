#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kinds of map-event conditions: 1 to 3 count events fed to them, the others test the map
// at each round end (a unit per listed cell, or per listed mob id above 100).
ENGINE_ENUM(MapTileAreaType, int, mobDie = 1, itemUse = 2, playerDie = 3, hasFloor = 4, hasWall = 5,
            noObject = 6, hasPartner = 7, hasSurface = 8, hasNpc = 9, noMob = 101, noMobAtAll = 102)

}  // namespace varnos
