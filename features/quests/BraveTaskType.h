#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The brave-task board's tabs: the tasks others published, and the player's own.
ENGINE_ENUM(BraveTaskType, int, pub = 0, my = 1)

}  // namespace varnos
