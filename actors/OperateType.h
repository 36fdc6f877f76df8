#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The operation chosen for an actor in a round.
ENGINE_ENUM(OperateType, int, none = 0, move = 1, attack = 2, liveskill = 3, item = 4)

}  // namespace varnos
