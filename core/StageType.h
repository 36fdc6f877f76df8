#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kinds of stage; a stage's kind is the member named like its class.
ENGINE_ENUM(StageType, int, LaunchStage = 0, CreateRoleStage = 1, LoginStage = 2, DungeonStage = 3,
            TownStage = 4, None = 5)

}  // namespace varnos
