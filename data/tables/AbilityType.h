#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Selects the effect an ability produces.
ENGINE_ENUM(AbilityType, int, Property = 0, WangZiOne = 1, AttackAddProperty = 2, WangZiTwoB = 3,
            WangZiFourA = 4, WangZiFourB = 5, Area = 6, GuangHuan = 7, GuangHuanDir = 8,
            NvJianOne = 9, AttackAddBuff = 10, AttackAreaAddBuff = 11, HurtAddBuff = 12,
            NvJianFourB = 13, GongJianOne = 14, ZhaoHuan = 15, DaShuOne = 16, DaFaOne = 17,
            FaShuXiShou = 18, HuoQiangOne = 19, KongZhiOne = 20, KongZhiTwoA = 21, KongZhiTwoB = 22,
            KongZhiFourA = 23, SheShouTwoA = 24, FloorBuff = 25, WallBuff = 26, TuLong = 27,
            TuLongDefense = 28, TuLongDefenseTwo = 29, AttackAddHp = 30, LianJi = 31,
            JiaoHuaTwo = 32, BuffTuLong = 33, BuffTuLongTwo = 34, BuffTuLongThree = 35,
            BuffTuLongDefense = 36, NvLiZhu = 37, NvLiZhuTwo = 38, AddBuff = 39, JiaSi = 40,
            YuanQi = 41, UseItemBuff = 42, SuperBullet = 43, ZhongShang = 44, ZiBao = 45,
            ZiBaoTwo = 46, ZiRanZhiLi = 47, ZhongTree = 48, ZiRanShouHu = 49, FuChou = 50,
            ChongZhuang = 51, XingTai = 52, HpNvlizhu = 53, SpGongji = 54, YuanQiTwo = 55,
            HpTouQu = 56, KuangNu = 57, KuangNuTwo = 58, ShengMingTouQuTwo = 59)

}  // namespace varnos
