#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// What a tween node or parameter set animates. Stored in UI templates: values must not change.
ENGINE_ENUM(TweenType, std::int32_t, TweenPosition = 0, TweenScale = 1, TweenRotation = 2,
            TweenColor = 3, TweenAlpha = 4, CustomTween = 5)

}  // namespace varnos
