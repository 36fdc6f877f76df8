#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// How an actor's model is drawn.
ENGINE_ENUM(ModelType, int, model3D = 0, sprit2D = 1, particle = 2)

}  // namespace varnos
