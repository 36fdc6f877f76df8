#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// Where a jump without animating puts a custom animation.
ENGINE_ENUM(CurveRestore, std::int32_t, ToStar = 0, ToEnd = 1)

}  // namespace varnos
