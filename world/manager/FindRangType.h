#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Whether an actor query keeps the actors within its range or beyond it (Chebyshev distance).
ENGINE_ENUM(FindRangType, int, inRange = 0, outRange = 1)

}  // namespace varnos
