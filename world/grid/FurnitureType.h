#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos::Korbane {

// What a piece of furniture on a grid map is; stored by member name.
ENGINE_ENUM(FurnitureType, int, Door = 0, Drop = 1, Chest = 2, Barrel = 3)

}  // namespace varnos::Korbane
