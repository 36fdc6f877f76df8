#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Where on a map object an effect is shown: its head, its centre or its feet.
ENGINE_ENUM(ActorPlace, int, top = 0, center = 1, bottom = 2)

}  // namespace varnos
