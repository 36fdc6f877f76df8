#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Where item tips were opened from.
ENGINE_ENUM(TipsFrom, int, partner = 0, bag = 1, warehouse = 2, tips = 3, compare = 4)

}  // namespace varnos
