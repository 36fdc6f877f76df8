#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The life skills; a life-skill row's id is the value of its kind.
ENGINE_ENUM(LiveSkillType, int, none = 0, famu = 1, caiji = 2, diaoyu = 3, kaihuang = 4, wakuan = 5,
            daoqie = 6, shougua = 7, yanshuo = 8)

}  // namespace varnos
