#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The layers of a tile map; a map's layers are found by these member names.
ENGINE_ENUM(TileMapLayer, int, Under = 0, Background = 1, Surface = 2, Obscured = 3)

}  // namespace varnos
