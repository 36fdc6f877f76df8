#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The weapon kind of a model or an item (their rows' weaponType); items of kind 100 have their
// mana cost lowered by their recipe's upgrades.
ENGINE_ENUM(WeaponType, int, None = 0, Sword = 1, Staff = 2, Bow = 3, Gun = 4, Axe = 5)

}  // namespace varnos
