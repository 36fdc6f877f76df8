#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Filters of the player's own brave tasks.
ENGINE_ENUM(BraveMyTaskBtnType, int, all = 0, wait = 1, accept = 2)

}  // namespace varnos
