#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The glory war's paid operations.
ENGINE_ENUM(GloryWarOpType, int, levelUp = 1, randomBuff = 2, randomMob = 3)

}  // namespace varnos
