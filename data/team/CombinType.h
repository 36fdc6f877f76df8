#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The crafting kind of a recipe (CombinData::combinType).
ENGINE_ENUM(CombinType, int, none = 0, zhizuo = 1, dazao = 2, fuzu = 3)

}  // namespace varnos
