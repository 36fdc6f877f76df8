#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// How long a finished bundle stays in the asset loader's memory: released right after its
// completion callbacks, kept until unloaded, or kept for the loader's `wwwExistTime` seconds of
// real time.
ENGINE_ENUM(WWWExistType, int, NotExist = 0, AlwaysExist = 1, ExistTime = 2)

}  // namespace varnos
