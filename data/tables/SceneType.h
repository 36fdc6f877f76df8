#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kind of scene a map layout is: both run in a town stage.
ENGINE_ENUM(SceneType, int, Town = 0, RabbitWar = 1)

}  // namespace varnos
