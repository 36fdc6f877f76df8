#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Attribute ids of the combat property sets. Numbers 38 to 50 are unused.
ENGINE_ENUM(PropertyType, int, None = 0, MaxHp = 1, MaxHpRate = 2, MaxMp = 3, MaxMpRate = 4,
            PhysicalAttack = 5, PhysicalAttackRate = 6, PhysicalDefense = 7,
            PhysicalDefenseRate = 8, FireAttack = 9, FireAttackRate = 10, FireDefense = 11,
            FireDefenseRate = 12, ThunderAttack = 13, ThunderAttackRate = 14, ThunderDefense = 15,
            ThunderDefenseRate = 16, PoisonAttack = 17, PoisonAttackRate = 18, PoisonDefense = 19,
            PoisonDefenseRate = 20, IceAttack = 21, IceAttackRate = 22, IceDefense = 23,
            IceDefenseRate = 24, ZhiLiao = 25, ZhiLiaoRate = 26, CriticalDamage = 27, Critical = 28,
            Dodge = 29, Hit = 30, KangBao = 31, PoJia = 32, PhysicalItemAttack = 33,
            FireItemAttack = 34, ThunderItemAttack = 35, PoisonItemAttack = 36, IceItemAttack = 37,
            JiQiao = 51, YeXing = 52, QiangZhuang = 53, LingGan = 54, NaiLi = 55, LiLian = 56,
            XinTai = 57, YunQi = 58, WuXing = 59, MinJie = 60)

}  // namespace varnos
