#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// Separates canvases of one band or cell; a larger weight draws in front.
ENGINE_ENUM(CanvasWeight, std::int32_t, Weight0 = 0, Weight1 = 1, Weight2 = 2, Weight3 = 3)

}  // namespace varnos
