#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// How an object leaves the map when its area closes: with its explosion effect and sound, or
// silently.
ENGINE_ENUM(AreaCloseType, int, normal = 0, disappear = 1)

}  // namespace varnos
