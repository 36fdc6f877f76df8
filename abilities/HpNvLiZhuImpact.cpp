/*
 * Turns a counted death and a passed chance into a pooled parallel node that holds whatever
 * PerformRecovery gave; the checks run cheapest first, with null before Counts.
 */
#include "abilities/HpNvLiZhuImpact.h"

#include "abilities/NvLiZhuImpact.h"
#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"

namespace varnos {

PerformNodePtr HpNvLiZhuImpact::OnActorDie(Actor* dead) {
  if (!dead || !NvLiZhuImpact::Counts(*this, *dead) || !IsProbability()) return nullptr;
  auto parallel = NodePool::GetNode<ParallelNode>();
  parallel->AddNode(actor()->PerformRecovery(rateParam(), maxIntParam(), LifeTarget::kTextSize));
  return parallel;
}

}  // namespace varnos
