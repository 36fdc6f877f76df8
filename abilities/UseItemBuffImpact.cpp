/*
 * Answers the use of an item with a node that buffs the owner.
 */
#include "abilities/UseItemBuffImpact.h"

#include "actors/Actor.h"
#include "data/tables/ItemRows.h"

namespace varnos {

PerformNodePtr UseItemBuffImpact::OnUseItem(const BagItemData& item) {
  Actor* owner = actor();
  // The cost is tested first, so an item without one does not roll the chance.
  if (!owner || item.costMp <= 0 || !IsProbability()) return nullptr;
  return owner->PerformAddBuff(nullptr, buffID(), 1);
}

}  // namespace varnos
