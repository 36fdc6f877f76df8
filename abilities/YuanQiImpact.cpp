/*
 * Gives the killer a buff, passing the dying owner along.
 */
#include "abilities/YuanQiImpact.h"

#include "actors/Actor.h"

namespace varnos {

PerformNodePtr YuanQiImpact::OnDeath(LifeTarget* attacker) {
  // A null attacker fails this cast too.
  auto* killer = dynamic_cast<Actor*>(attacker);
  if (!killer || !IsProbability() || killer->tallyBook.isDeath()) return nullptr;
  return killer->PerformAddBuff(actor(), buffID(), 1);
}

}  // namespace varnos
