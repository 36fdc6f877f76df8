#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Which of a model's two preview templates a view uses.
ENGINE_ENUM(PreviewType, int, ui = 0, talk = 1)

}  // namespace varnos
