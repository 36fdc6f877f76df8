#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The ability fields the server updates one at a time.
ENGINE_ENUM(AbilityAttribute, int, level = 0)

}  // namespace varnos
