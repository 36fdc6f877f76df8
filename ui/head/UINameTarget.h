#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kind of actor a name bar stands for: its colours and frames.
ENGINE_ENUM(UINameTarget, int, red = 0, redboss = 1, green = 2, yellow = 3)

}  // namespace varnos
