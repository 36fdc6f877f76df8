#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The camp relation an actor query asks for: the asker's own camp, another camp, or any.
ENGINE_ENUM(FindCampType, int, some = 0, diff = 1, all = 2)

}  // namespace varnos
