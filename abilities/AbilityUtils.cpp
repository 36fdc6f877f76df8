/*
 * Fills an effect's attribute set from a table row and narrows a target to an actor.
 */
#include "abilities/AbilityUtils.h"

#include "actors/Actor.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/team/GameUtils.h"

namespace varnos {

void AbilityUtils::TakeRow(AttributeProtectSet& set, std::int32_t propertyID, std::int32_t k) {
  // Clearing first makes repeated calls replace the values instead of adding them up.
  set.Clear();
  if (propertyID <= 0) return;
  set.AddAttributeProtectSet(GameUtils::GetPropertyAttributeSet(propertyID, false).get());
  if (k != 1) set.Multiply(k);
}

Actor* AbilityUtils::AsActor(LifeTarget* target) { return dynamic_cast<Actor*>(target); }

}  // namespace varnos
