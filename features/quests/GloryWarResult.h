#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// How a glory war ended for the player.
ENGINE_ENUM(GloryWarResult, int, win = 0, failByMob = 1, failByDie = 2, failByEscape = 3)

}  // namespace varnos
