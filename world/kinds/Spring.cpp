/*
 * Scans the cells around the spring, plans a recovery for each wounded target and gathers the
 * recoveries in one parallel node, adding an effect for targets that are actors.
 */
#include "world/kinds/Spring.h"

#include "abilities/EffectNode.h"
#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "core/pools/NodePool.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Spring, Spring);

PerformNodePtr Spring::OnEnterRound() {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map) return nullptr;
  std::unique_ptr<ParallelNode> answer;
  // A spring on (5, 5) visits x 4 to 6 and y 4 to 6, nine cells in all.
  for (int i = xPos() - 1; i <= xPos() + 1; ++i) {
    for (int j = yPos() - 1; j <= yPos() + 1; ++j) {
      auto* target = dynamic_cast<LifeTarget*>(map->GetRealSceneObj(3, i, j));
      if (!target || target->tallyBook.curHp() >= target->maxHp()) continue;
      PerformNodePtr heal = target->PerformRecovery(0, kHealAmount, kTextSize);
      if (!heal) continue;
      // The parallel node is fetched only for the first heal, so a turn that heals nobody returns
      // null instead of an empty node.
      if (!answer) answer = NodePool::GetNode<ParallelNode>();
      answer->AddNode(std::move(heal));
      if (dynamic_cast<Actor*>(target)) {
        auto effect = NodePool::GetNode<EffectNode>();
        bool hero = target == Player::Instance();
        effect->SetEffect(target, ActorPlace::bottom, kHealEffect, hero ? kHeroSound : "");
        answer->AddNode(std::move(effect));
      }
    }
  }
  return answer;
}

}  // namespace varnos
