#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// An item's rarity; also the index into the quality colour table.
ENGINE_ENUM(ItemQualityType, int, None = 0, White = 1, Green = 2, Blue = 3, Purple = 4, Orange = 5)

}  // namespace varnos
