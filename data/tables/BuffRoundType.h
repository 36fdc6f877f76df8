#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The event that counts one round of a buff.
ENGINE_ENUM(BuffRoundType, int, turn = 0, hit = 1, attack = 2, dodge = 3, bedodge = 4, critical = 5,
            becritical = 6, move = 7, killactor = 8)

}  // namespace varnos
