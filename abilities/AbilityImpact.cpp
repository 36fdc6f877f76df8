/*
 * Reads the values of the ability's current rank and record, with a fixed fallback when either is
 * absent, and gives the base hooks, which add no node to the performance.
 */
#include "abilities/AbilityImpact.h"

#include "data/team/GameUtils.h"

namespace varnos {

std::string AbilityImpact::stringParam() const {
  const AbilityRankData* rank = abilityInfo ? abilityInfo->rankData() : nullptr;
  return rank ? rank->stringParam : std::string();
}

std::int32_t AbilityImpact::releaseTarget() const {
  return abilityInfo ? abilityInfo->abilityData().releaseTarget : 0;
}

PropertyAtkType AbilityImpact::atkType() const {
  return abilityInfo ? abilityInfo->abilityData().atkType : PropertyAtkType::Physical;
}

bool AbilityImpact::IsProbability() const { return GameUtils::Random(0, 100) < probability(); }

void AbilityImpact::RemoveAbility() {
  // The attributes go first, so an override of OnAbilityDisable runs with the set already empty.
  propertySet.Clear();
  OnAbilityDisable();
}

PerformNodePtr AbilityImpact::OnActorDie(Actor*) { return nullptr; }
PerformNodePtr AbilityImpact::OnDeDodge(LifeTarget*) { return nullptr; }
PerformNodePtr AbilityImpact::OnDeCritical(Actor*, DamageValue) { return nullptr; }

PerformNodePtr AbilityImpact::OnBehaviorAI(bool& turnTaken) {
  // Written on each call, so a true left over in the caller's variable is not read as a turn
  // taken.
  turnTaken = false;
  return nullptr;
}

}  // namespace varnos
