/*
 * Numbers the four directions clockwise from Forward, with None as 0.
 */
#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(EntranceDirection, int, None = 0, Forward = 1, Right = 2, Backward = 3, Left = 4)

}  // namespace varnos
