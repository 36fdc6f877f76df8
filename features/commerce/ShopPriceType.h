#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// The currency a shop item is priced in.
ENGINE_ENUM(ShopPriceType, std::int32_t, money = 1, gold = 2, rune = 3, dreamland_score = 4)

}  // namespace varnos
