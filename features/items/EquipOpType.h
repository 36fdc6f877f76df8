#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The tabs of the equipment window: polish, fusion and advance (which only shows a text).
ENGINE_ENUM(EquipOpType, int, damo = 0, ronghe = 1, jinjie = 2)

}  // namespace varnos
