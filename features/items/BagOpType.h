#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The bag window's operation buttons: decompose, take out of the warehouse, confirm, close.
ENGINE_ENUM(BagOpType, int, fenjie = 0, getout = 1, ok = 2, close = 3)

}  // namespace varnos
