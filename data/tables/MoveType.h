#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// How an actor moves over the map's cells.
ENGINE_ENUM(MoveType, int, normal = 0, fly = 1, stand = 2, water = 3)

}  // namespace varnos
