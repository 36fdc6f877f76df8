/*
 * Being hurt can give the owner the buff buffID, and that same buff later makes OnBehaviorAI plan
 * a charge. The plan is measured from the ledger's cell and returned as nodes: the run first, then
 * the impact, whose parts are played in parallel. The wall types that count are parsed once, when
 * the ability becomes active.
 */
#include "abilities/ChongZhuangImpact.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "abilities/BuffImpact.h"
#include "abilities/ChongZhuangNode.h"
#include "abilities/EffectNode.h"
#include "abilities/SceneSquare.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/Actor.h"
#include "core/Utils.h"
#include "core/pools/NodePool.h"
#include "core/text/SharesUtil.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void ChongZhuangImpact::OnAbilityActive() {
  mListWall = SharesUtil::GetIntListByComma(stringParam());
}

PerformNodePtr ChongZhuangImpact::OnHurt(LifeTarget*, DamageValue&) {
  Actor* owner = actor();
  if (!owner || owner->tallyBook.isImmobility()) return nullptr;
  // The distance is counted in steps along both axes: from (2,3) to (4,4) it is 3, so a track
  // range of 2 refuses. The chance is rolled only once the distance fits.
  const int d =
      std::abs(owner->xPos() - owner->oldXpos()) + std::abs(owner->yPos() - owner->oldYpos());
  if (d > owner->trackRange() || !IsProbability()) return nullptr;
  return owner->PerformAddBuff(nullptr, buffID(), 1);
}

PerformNodePtr ChongZhuangImpact::OnBehaviorAI(bool& turnTaken) {
  turnTaken = false;
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  if (!owner || !map) return nullptr;
  BuffImpact* charge = owner->GetBuff(buffID());
  if (!charge || charge->curRound() != 1) return nullptr;
  // From here on the turn is used up, even if the plan turns out to hold no node; the exits above
  // leave it to others.
  turnTaken = true;

  // The mask keeps the index into the direction tables within 0 to 3.
  const auto dir = static_cast<std::size_t>(owner->moveDir()) & 3u;
  const int x = owner->tallyBook.curXpos();
  const int y = owner->tallyBook.curYpos();
  auto ahead = [&](int steps, int& cx, int& cy) {
    cx = x + steps * Utils::dirPointX[dir];
    cy = y + steps * Utils::dirPointY[dir];
  };
  // i ends as the number of free cells ahead. With countParam 3 and the third cell blocked, i is 2
  // and the strike falls on cell 3; with all three free, i is 3 and it falls on cell 4.
  std::int32_t i = 0;
  for (int cx = 0, cy = 0; i + 1 <= countParam(); ++i) {
    ahead(i + 1, cx, cy);
    if (!map->CanWalk(owner, cx, cy)) break;
  }

  int hx = 0, hy = 0;
  ahead(i + 1, hx, hy);
  std::unique_ptr<ParallelNode> impact;
  // An empty strike cell leaves impact null. An object that is neither an actor nor a listed wall
  // gives an empty parallel node.
  if (SceneObj* obj = map->GetRealSceneObj(3, hx, hy)) {
    impact = NodePool::GetNode<ParallelNode>();
    if (auto* struck = dynamic_cast<Actor*>(obj)) {
      impact->AddNode(struck->PerformDamage(owner, atkType(), intParam(), kTextSize, false));
      auto effect = NodePool::GetNode<EffectNode>();
      effect->SetEffect(struck, ActorPlace::center, kImpactEffect, "");
      impact->AddNode(std::move(effect));
    } else if (auto type = SceneSquare::WallType(obj);
               type && std::ranges::find(mListWall, *type) != mListWall.end()) {
      impact->AddNode(owner->PerformAddBuff(nullptr, maxIntParam(), 1));
    }
  }
  // Blocked at the first cell, the owner does not run and only strikes.
  if (i == 0) return impact;
  auto run = NodePool::GetNode<ChongZhuangNode>();
  run->SetInfo(owner, i);
  auto sequence = NodePool::GetNode<SequenceNode>();
  sequence->AddNode(std::move(run));
  if (impact) sequence->AddNode(std::move(impact));
  return sequence;
}

}  // namespace varnos
