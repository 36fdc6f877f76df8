#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// A window's animation state; the window manager and the tutorial guide read it.
ENGINE_ENUM(GuiOpenState, std::int32_t, Opening = 0, Opened = 1, Closeing = 2, Closed = 3)

}  // namespace varnos
