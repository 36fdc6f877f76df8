#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Item kinds (BagItemData::itemType): the equipment slots below EquipEnd, the bag items from 50
// to 64 and the items used on the map in combat above 100.
ENGINE_ENUM(ItemSubType, int, None = 0, Weapon = 1, Sarmour = 2, Helmet = 3, Glove = 4,
            LegArmor = 5, Boots = 6, Ring = 7, Necklace = 8, EquipEnd = 10, Task = 50, Mat = 51,
            Exp = 52, Ability = 53, Drawing = 54, BackTown = 55, FuHuo = 56, MaDao = 57,
            MaxDaMo = 58, KaFei = 59, Reward = 60, FuWen = 61, MpPool = 62, Consume = 63,
            PropBook = 64, Bomb = 101, HanBingJian = 102, Summon = 103, Floor = 104, Wall = 105,
            Blood = 106, Buff = 107, WaterM = 108, IceTrap = 109, Electricity = 110,
            ShanDianQiu = 111, DuQiPing = 112, LiziZhaDan = 113, LongJuanFen = 114, HuoQiuShu = 115,
            MagicMp = 116, FishingRod = 117, DuTrap = 118, YunShi = 119, BingQiang = 120,
            QiangShowYinji = 121, DuBaoDan = 122, FireWall = 123, BiShou = 124, ShanDianShu = 125,
            DuCi = 126, VpPool = 127)

}  // namespace varnos
