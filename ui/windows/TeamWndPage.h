#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The pages of the profile window: the player's team, the settings and the statistics.
ENGINE_ENUM(TeamWndPage, int, info = 0, system = 1, data = 2)

}  // namespace varnos
