#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The four facings on the map: Forward is +y, Right is +x.
ENGINE_ENUM(MoveDirection, int, Forward = 0, Right = 1, Backward = 2, Left = 3)

}  // namespace varnos
