#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The condition types that do not simply count up to their value: a map list kept as a flag
// word, and a rank (smaller is better).
ENGINE_ENUM(AchievementType, int, mapChallenge = 12, rank = 25)

}  // namespace varnos
