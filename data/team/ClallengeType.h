#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kind of a challenge row: fought once for an award, or a repeatable copy.
ENGINE_ENUM(ClallengeType, int, master = 0, copy = 1)

}  // namespace varnos
