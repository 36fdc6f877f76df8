#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// What a load progress report is about: bundle download (its parameter the total size in KB)
// or configuration loading.
ENGINE_ENUM(LoadProgressType, int, none = 0, updateResProgress = 1, decompressionProgress = 2)

}  // namespace varnos
