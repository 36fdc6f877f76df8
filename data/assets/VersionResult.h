#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The outcome of the version check.
ENGINE_ENUM(VersionResult, int, Error = 0, NoUpdate = 1, ResUpdate = 2, BinaryUpdate = 3,
            VersionError = 4)

}  // namespace varnos
