#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The town features that open as the player progresses.
ENGINE_ENUM(FuncType, int, team = 0, mail = 1, hangup = 2, rank = 3, mercenary = 4,
            technologyTree = 5, dreamland = 6)

}  // namespace varnos
