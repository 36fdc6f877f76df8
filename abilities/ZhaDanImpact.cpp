/*
 * Keeps the attack value it was started with in curIntParam and, at the deciding round end,
 * returns one parallel node holding the effect and the damage to the targets found.
 */
#include "abilities/ZhaDanImpact.h"

#include "abilities/EffectNode.h"
#include "abilities/HpDamageImpact.h"
#include "abilities/perform/HookNodes.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos {

void ZhaDanImpact::OnStartBuff(const BuffParams* params) {
  if (const std::int32_t* atk = Param(params, HpDamageImpact::kAttack)) SetCurIntParam(*atk);
}

PerformNodePtr ZhaDanImpact::OnExitRound() {
  Actor* owner = actor();
  // With maxRound 3 the rounds 0 and 1 return here and round 2 goes on; the sum is 64-bit, so it
  // cannot overflow.
  if (!owner || std::int64_t{curRound()} + 1 < maxRound()) return nullptr;
  HookNodes nodes = HookNodes::Always();
  auto blast = NodePool::GetNode<EffectNode>();
  blast->SetEffect(owner, ActorPlace::bottom, kEffect, kSound);
  nodes.Add(std::move(blast));
  const std::int32_t damage = AttackScaledDamage();
  ISceneObjMap* map = ISceneObjMap::Current();
  const int x = owner->tallyBook.curXpos();
  const int y = owner->tallyBook.curYpos();
  // Without a map the loop never runs and the node holds only the effect.
  for (int i = x - 1; map && i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j)
      for (int layer = 1; layer <= 3; ++layer)
        if (auto* target = dynamic_cast<LifeTarget*>(map->GetRealSceneObj(layer, i, j)))
          nodes.Add(DealDamage(*target, damage));
  return nodes.Take();
}

}  // namespace varnos
