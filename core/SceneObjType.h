#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kinds of objects placed on a map; each member with a class names the class that makes it.
// None, Electricity and All make nothing (All is a filter).
ENGINE_ENUM(SceneObjType, int, None = 0, Floor = 1, Wall = 2, Treasure = 3, Buff = 4, NPC = 5,
            Electricity = 6, Bomb = 7, Water = 8, Gravel = 9, Underground = 10, Mob = 11,
            Player = 12, Partner = 13, Surface = 14, Portal = 15, Trap = 16, Spring = 17,
            Summon = 18, FireWall = 19, Flamethrower = 20, All = 21)

}  // namespace varnos
