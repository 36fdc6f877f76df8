#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// The draw band of a canvas, back to front.
ENGINE_ENUM(CanvasLayer, std::int32_t, Low = 0, Obstacle = 1, High = 2)

}  // namespace varnos
