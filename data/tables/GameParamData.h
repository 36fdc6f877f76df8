#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/DataTable.h"
#include "platform/objects/Fields.h"
#include "platform/objects/RuntimeShared.h"

namespace varnos {

// The game-wide numbers no other table owns: the one row of GameParamTable, reached through
// Instance once the configuration is loaded.
class GameParamData {
 public:
  std::int32_t id = 0;
  std::string appleID;
  std::string qq;
  std::string mail;
  std::string webUrl;
  std::int32_t sharesGold = 0;
  std::int32_t gameVersion = 0;
  std::int32_t kParam = 0;
  std::int32_t qParam = 0;
  std::int32_t hirePartnerCost = 0;
  std::int32_t warehouseCap = 0;
  std::int32_t talkBurstMp = 0;
  std::string talkBurstDamage;
  std::int32_t qiDaoHp = 0;
  std::int32_t nineCostMoney = 0;
  std::int32_t gloryMobCD = 0;
  std::int32_t nameCostMoney = 0;
  std::int32_t hangUpTime = 0;
  std::int32_t hangUpTripleMoney = 0;
  std::int32_t hangUpTripleTime = 0;
  std::int32_t maxVp = 0;
  std::int32_t braveTaskWaitTime = 0;
  std::int32_t maxUseVp = 0;
  std::int32_t dailyTaskMax = 0;
  std::int32_t dreamlandVp = 0;
  std::int32_t dreamlandScoreMax = 0;

  // The row Init last accepted in the current runtime, as a copy that outlives the table it
  // came from; empty until the configuration is loaded.
  static inline engine::RuntimeShared<GameParamData> Instance;

  std::int32_t protectKParam = 0;
  std::int32_t protectQParam = 0;

  // Sets the copies and makes this row the instance. qParam divides in the damage formula, so
  // a row whose qParam is 0 is logged as an error and does not become the instance (the one
  // before, if any, stays).
  void Init();

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(GameParamTable, GameParamData, id)

}  // namespace varnos
