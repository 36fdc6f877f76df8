#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Filters of the offered brave tasks: every task, row quality above 3, or 3 and below.
ENGINE_ENUM(BraveTaskPubBtnType, int, all = 0, high = 1, low = 2)

}  // namespace varnos
