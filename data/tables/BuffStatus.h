#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The status a buff puts on its target; selects the buff's effect.
ENGINE_ENUM(BuffStatus, int, ShuXing = 0, XuanYun = 1, BingDong = 2, MaBi = 3, ChenMo = 4,
            HuDun = 5, LifeTurn = 6, AttackTurn = 7, HpRecover = 8, HpDamage = 9, ZhaDan = 10,
            ZhongShang = 11, YinJi = 12, ZuZhou = 13)

}  // namespace varnos
