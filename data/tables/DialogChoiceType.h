#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// What choosing a dialog choice does.
ENGINE_ENUM(DialogChoiceType, int, none = 0, done = 1, partner = 2, shop = 3, repair = 4, sleep = 5,
            transfer = 6, warehouse = 7, sell = 8, talkBurst = 9, qiDao = 10, gambling = 11,
            nine = 12, cardgame = 13, xuyuan = 14, challenge = 15, science = 16, fenjie = 17,
            bravetask = 18, endless = 19, task = 20, dailyTaskAccept = 21, dailyTaskSubmit = 22,
            dreamland = 23, dreamlandHelp = 24)

}  // namespace varnos
