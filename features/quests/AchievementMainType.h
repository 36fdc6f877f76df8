#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The five groups of achievement kinds, the tabs of the achievement window (the tab objects
// carry these names).
ENGINE_ENUM(AchievementMainType, int, partner = 1, maoxian = 2, live = 3, zhizao = 4, other = 5)

}  // namespace varnos
