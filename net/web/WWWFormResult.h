#pragma once

#include "platform/engine/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(WWWFormResult, int, success = 0, fail = 1)

}  // namespace varnos
