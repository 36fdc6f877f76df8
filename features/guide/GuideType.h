#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kind of a guide step, from its row's type: it chooses the step class.
ENGINE_ENUM(GuideType, std::int32_t, normalClick = 1, combinLevelClick = 2, combinSelectClick = 3,
            combinDuanZaoClick = 4, walkClick = 100, npcTalk = 101, mobAttack = 102,
            resourcesOpen = 103, putItemClick = 104, useAttackItemClick = 105)

}  // namespace varnos
