#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// What an unlock pop-up announces.
ENGINE_ENUM(PopShowType, int, handBook = 1, achievement = 2, title = 3)

}  // namespace varnos
