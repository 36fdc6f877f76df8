#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// Keys of the event bus.
ENGINE_ENUM(GeneratorType, std::int32_t, PlayerAttribute = 0, EquipUpdate = 1,
            PartnerPropertyUpdate = 2, ChooseServer = 3, AccountLoginSuccess = 4, AotoLogin = 5,
            CombatRound = 6, FunOpen = 7, IapQuery = 8, IapProducts = 9, IapBuyResult = 10,
            IapFlagChange = 11, IapSignSuccess = 12, LiveSkill = 13, VerifyPruchaseOnServer = 14,
            TalkNpc = 15, UseItem = 16, Attack = 17, Reconnect = 18, BagOpSuccess = 19,
            TalkBurst = 20, GameInfo = 21, PlayGame = 22, NineHelp = 23, EquipBreak = 24,
            GloryWar = 25, GloryWarStart = 26, CombinLevelSuccess = 27, CombinUpSuccess = 28,
            ChallengeReward = 29, SummonMob = 30, DialogOpen = 31, CombinChange = 32,
            HangUpGet = 33, AdSuccess = 34, AcceptBraveTask = 35, Sleep = 36, EquipSuitUpdate = 37)

inline constexpr int kGeneratorTypeCount = 38;

}  // namespace varnos
