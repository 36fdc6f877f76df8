/*
 * Accepts a parameter row as the game-wide instance and lists its columns for the field visitor.
 * Init sets the protected copies first, then publishes a copy of the whole row, so the instance
 * carries them too.
 */
#include "data/tables/GameParamData.h"

#include <string>

#include "core/base/Debuger.h"

namespace varnos {

void GameParamData::Init() {
  protectKParam = kParam;
  protectQParam = qParam;
  // Returning instead of throwing means ConfigStore still files the row; only Instance is left as
  // it was.
  if (qParam == 0) {
    Debuger::LogError("GameParamData id = " + std::to_string(id) +
                          ": qParam is 0, which the damage formula divides by; the row is not "
                          "used as the global parameters",
                      5);
    return;
  }
  // Copies the row as it is now, so later changes to the table's row do not reach Instance.
  Instance = std::make_shared<const GameParamData>(*this);
}

void GameParamData::Reflect(engine::Fields& f) {
  // Each call returns an object that takes the next field, which lets the columns be chained in
  // declared order.
  f("id", id)("appleID", appleID)("qq", qq)("mail", mail)("webUrl", webUrl)(
      "sharesGold", sharesGold)("gameVersion", gameVersion)("kParam", kParam)("qParam", qParam)(
      "hirePartnerCost", hirePartnerCost)("warehouseCap", warehouseCap)("talkBurstMp", talkBurstMp)(
      "talkBurstDamage", talkBurstDamage)("qiDaoHp", qiDaoHp)("nineCostMoney", nineCostMoney)(
      "gloryMobCD", gloryMobCD)("nameCostMoney", nameCostMoney)("hangUpTime", hangUpTime)(
      "hangUpTripleMoney", hangUpTripleMoney)("hangUpTripleTime", hangUpTripleTime)("maxVp", maxVp)(
      "braveTaskWaitTime", braveTaskWaitTime)("maxUseVp", maxUseVp)("dailyTaskMax", dailyTaskMax)(
      "dreamlandVp", dreamlandVp)("dreamlandScoreMax", dreamlandScoreMax);
}

}  // namespace varnos
