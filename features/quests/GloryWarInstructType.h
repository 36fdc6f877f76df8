#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The glory war's orders that act on the player's map.
ENGINE_ENUM(GloryWarInstructType, int, createMob = 0, createBuff = 1)

}  // namespace varnos
