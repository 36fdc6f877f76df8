#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The camp an actor fights for; a round lets one camp after the other act.
ENGINE_ENUM(AttackTargetCamp, int, partner = 0, enemy = 1, neutral = 2, robit = 3)

}  // namespace varnos
