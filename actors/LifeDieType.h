#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// How a living target leaves the map: killed (its death is reported) or vanished.
ENGINE_ENUM(LifeDieType, int, kill = 0, disappear = 1)

}  // namespace varnos
