#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The element of an attack, an ability, a buff or an item.
ENGINE_ENUM(PropertyAtkType, int, Physical = 0, Fire = 1, Thunder = 2, Poison = 3, Ice = 4)

}  // namespace varnos
