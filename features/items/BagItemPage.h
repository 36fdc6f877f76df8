#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The bag window's page filters; each page button's object is named after its member.
ENGINE_ENUM(BagItemPage, int, all = 0, equip = 1, material = 2, consume = 3, special = 4)

inline constexpr int kBagItemPageCount = 5;

}  // namespace varnos
