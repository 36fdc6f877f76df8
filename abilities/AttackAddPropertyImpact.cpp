/*
 * Subtracts the attribute row as a strike begins and empties the set as it ends.
 */
#include "abilities/AttackAddPropertyImpact.h"

#include "data/team/GameUtils.h"

namespace varnos {

PerformNodePtr AttackAddPropertyImpact::OnHitTarget(LifeTarget*) {
  // From an empty set, a row value of 5 becomes -5.
  if (IsProbability())
    propertySet.SubAttributeProtectSet(
        GameUtils::GetPropertyAttributeSet(propertyID(), false).get());
  return nullptr;
}

PerformNodePtr AttackAddPropertyImpact::OnEndHitTarget(LifeTarget*, DamageValue) {
  propertySet.Clear();
  return nullptr;
}

}  // namespace varnos
