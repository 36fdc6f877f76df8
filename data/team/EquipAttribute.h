#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The equipment fields the server updates one at a time ("sEquipAttr"); "suo" is the lock,
// slot1 and slot2 the two rune sockets.
ENGINE_ENUM(EquipAttribute, int, partner = 0, place = 1, durable = 2, max_durable = 3, suo = 4,
            slot1 = 5, slot2 = 6)

}  // namespace varnos
