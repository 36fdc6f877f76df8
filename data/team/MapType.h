#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kind of a map (MapData::mapType).
ENGINE_ENUM(MapType, int, normal = 0, town = 1, glorywar = 2, challenge = 3, endless = 4,
            dreamland = 5, fam = 6)

}  // namespace varnos
