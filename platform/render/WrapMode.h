#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace engine {

// How a clip goes on past its end. Default takes the clip's own mode (Once when that is Default).
ENGINE_ENUM(WrapMode, std::uint8_t, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8)

}  // namespace engine
