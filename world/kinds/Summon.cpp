/*
 * Counts rounds and calls a mob once the interval, the maximum and a free cell allow it.
 * OnEnterRound plans the call and fires SummonMob with the row's id; OnSummonMob answers that
 * event on the summoners of the row by raising the count and restarting the rounds. Both counters
 * are restored from the saved record on creation and written back by GetSceneObjDynamic.
 */
#include "world/kinds/Summon.h"

#include <string>

#include "abilities/CallMobNode.h"
#include "core/events/EventArgs.h"
#include "core/events/EventGenerator.h"
#include "core/pools/NodePool.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CharacterRows.h"
#include "data/team/GameUtils.h"
#include "platform/base/Log.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Summon, Summon);

std::int32_t Summon::type() const { return mSummonData ? mSummonData->type : 0; }

std::int32_t Summon::maxSummonCount() const { return mSummonData ? mSummonData->maxCount : 0; }

void Summon::OnCreateByRelevanceID(std::int32_t configID) {
  mCurRound = 0;
  mCurSummonCount = 0;
  LoaderManager* loader = LoaderManager::Instance();
  mSummonData = loader ? loader->GetConfigData<SummonData>(configID) : nullptr;
  if (!mSummonData) {
    engine::Log::Error("Can not find SummonData id = " + std::to_string(configID) +
                       " xpos = " + std::to_string(xPos()) + " ypos = " + std::to_string(yPos()));
    return;
  }
  Surface::OnCreateByRelevanceID(configID);
  // The base version is needed here: the override below would return the counters just zeroed
  // instead of the saved ones.
  if (const NFMsg::SceneObjDynamic* saved = Surface::GetSceneObjDynamic()) {
    mCurRound = saved->intparam1();
    mCurSummonCount = saved->intparam2();
  }
}

void Summon::OnInit() {
  RegisterEvent(GeneratorType::SummonMob, EventCallback(this, &Summon::OnSummonMob));
}

void Summon::OnSummonMob(const EventArgs* e) {
  auto* one = dynamic_cast<const EventArgs1<std::int32_t>*>(e);
  if (!one || !mSummonData || one->param1 != mSummonData->id) return;
  // OnEnterRound adds one before it compares, so with a round value of 3 the next turns count 0,
  // 1, 2 and 3, and the fourth is the first that can call again.
  mCurRound = -1;
  ++mCurSummonCount;
}

// With weights 30 and 50, a roll of 29 gives the first mob, 30 gives the second and 80 gives 0.
std::int32_t Summon::DrawMob(const SummonData& row, int roll) {
  std::int32_t total = 0;
  for (const auto& [mob, weight] : row.dicGen) {
    total += weight;
    if (total > roll) return mob;
  }
  return 0;
}

PerformNodePtr Summon::OnEnterRound() {
  if (!mSummonData) return nullptr;
  ++mCurRound;
  // A due call held back by the maximum or an occupied cell leaves the counter as it is, so it is
  // tried again on the next turn.
  if (mCurRound < mSummonData->round) return nullptr;
  // A maximum of 0 means no limit.
  if (maxSummonCount() != 0 && mCurSummonCount >= maxSummonCount()) return nullptr;
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map || map->GetRealSceneObj(3, xPos(), yPos())) return nullptr;
  std::int32_t mob = DrawMob(*mSummonData, GameUtils::Random(0, 100));
  auto node = NodePool::GetNode<CallMobNode>();
  node->SetInfo(xPos(), yPos(), mob, true);
  mCurRound = 0;
  // Every summoner of the row hears it, this one included.
  EventGenerator::FireEvent(GeneratorType::SummonMob, mSummonData->id);
  return node;
}

void Summon::OnDestroy() {
  mSummonData = nullptr;
  mCurRound = 0;
  mCurSummonCount = 0;
  Surface::OnDestroy();
}

NFMsg::SceneObjDynamic* Summon::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic& record = RefreshDynamic();
  record.set_intparam1(mCurRound);
  record.set_intparam2(mCurSummonCount);
  return &record;
}

}  // namespace varnos
