#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Item kinds (BagItemData::itemType): the equipment slots below EquipEnd, placeable scene items
// above 100.
ENGINE_ENUM(ItemSubType, int, None = 0, Weapon = 1, Sarmour = 2, Helmet = 3, Glove = 4,
            LegArmor = 5, Boots = 6, Ring = 7, Necklace = 8, EquipEnd = 10, Bomb = 101,
            Summon = 103, Floor = 104, Wall = 105, WaterM = 108, IceTrap = 109, DuTrap = 118,
            FireWall = 123)

}  // namespace varnos
