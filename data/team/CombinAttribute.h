#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The recipe fields the server updates one at a time.
ENGINE_ENUM(CombinAttribute, int, make_level = 0, make_exp = 1, use_level = 2, use_exp = 3)

}  // namespace varnos
