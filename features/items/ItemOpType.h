#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// What the item tips offer to do with an item, in button order: put on, take off, use, polish
// (damo), runes (fuwen), lock, unlock, compose, drop.
ENGINE_ENUM(ItemOpType, int, putOn = 0, takeOff = 1, use = 2, damo = 3, fuwen = 4, lockOn = 5,
            lockOff = 6, compose = 7, drop = 8)

inline constexpr int kItemOpTypeCount = 9;

}  // namespace varnos
