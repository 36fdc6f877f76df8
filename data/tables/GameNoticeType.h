#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// How a notice is shown: a passing line or a dialog.
ENGINE_ENUM(GameNoticeType, int, none = -1, notice = 0, popnotice = 1, choose = 2, comfirm = 3,
            npctalk = 4)

}  // namespace varnos
