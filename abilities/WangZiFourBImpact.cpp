/*
 * Plans a buff given or removed at round end according to the owner's hit points, with a model
 * scale change beside it when roundParam is above 0.
 */
#include "abilities/WangZiFourBImpact.h"

#include "abilities/ScaleChangeNode.h"
#include "abilities/perform/HookNodes.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"

namespace varnos {

PerformNodePtr WangZiFourBImpact::OnExitRound() {
  Actor* owner = actor();
  if (!owner) return nullptr;
  const std::int64_t hp = owner->hp();
  const std::int64_t max = owner->maxHp();
  const std::int64_t percent = countParam();
  // Both directions include equality: 50 of 200 at 25 per cent holds either way.
  const bool holds = intParam() < 1 ? max * percent >= hp * 100 : hp * 100 >= max * percent;
  HookNodes nodes = HookNodes::Always();
  if (holds)
    nodes.Add(owner->PerformAddBuff(owner, buffID(), 1));
  else
    nodes.Add(owner->PerformRemoveBuff(nullptr, buffID(), 1));
  if (roundParam() > 0) {
    auto scale = NodePool::GetNode<ScaleChangeNode>();
    // A roundParam of 120 gives a scale of 1.2 while the condition holds; otherwise the model
    // tweens back to 1.
    scale->SetScale(owner, holds ? static_cast<float>(roundParam() / 100.0) : 1.0f);
    nodes.Add(std::move(scale));
  }
  return nodes.Take();
}

}  // namespace varnos
