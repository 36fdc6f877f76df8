#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "abilities/Impact.h"
#include "data/tables/PropertyAtkType.h"
#include "data/team/AbilityInfo.h"

namespace varnos {

// The combat effect of one ability of an actor. Every number comes from the ability's current
// rank at the moment it is read (0, or an empty text, without a rank), so one class serves every
// ability and level of its type. As it stands it is the effect of the abilities that do nothing
// in combat.
class AbilityImpact : public Impact {
 public:
  // Set by the factory together with the owner.
  std::shared_ptr<AbilityInfo> abilityInfo;

  std::int32_t probability() const { return Rank(&AbilityRankData::probability); }
  std::int32_t countParam() const { return Rank(&AbilityRankData::countParam); }
  std::int32_t rateParam() const { return Rank(&AbilityRankData::rateParam); }
  std::int32_t roundParam() const { return Rank(&AbilityRankData::roundParam); }
  std::int32_t intParam() const { return Rank(&AbilityRankData::intParam); }
  std::int32_t maxIntParam() const { return Rank(&AbilityRankData::maxIntParam); }
  std::int32_t buffID() const { return Rank(&AbilityRankData::buffId); }
  std::int32_t propertyID() const { return Rank(&AbilityRankData::propertyID); }
  std::string stringParam() const;
  std::int32_t releaseTarget() const;
  PropertyAtkType atkType() const;
  // A roll of [0, 100) below the rank's chance, in per cent.
  bool IsProbability() const;

  // Clears the effect's attributes, then OnAbilityDisable: the owner drops the effect after it.
  void RemoveAbility();

  // The ability hooks, in slot order after those of every effect.
  virtual void OnAbilityActive() {}
  virtual void OnAbilityDisable() {}
  // Extra turns for the owner in this round.
  virtual std::int32_t StartAttackCount() { return 0; }
  virtual PerformNodePtr OnActorDie(Actor* dead);
  virtual PerformNodePtr OnDeDodge(LifeTarget* dodger);
  virtual PerformNodePtr OnDeCritical(Actor* attacker, DamageValue damage);
  // `turnTaken` tells whether the effect took the owner's turn.
  virtual PerformNodePtr OnBehaviorAI(bool& turnTaken);

 private:
  std::int32_t Rank(std::int32_t AbilityRankData::*field) const {
    const AbilityRankData* rank = abilityInfo ? abilityInfo->rankData() : nullptr;
    return rank ? rank->*field : 0;
  }
};

}  // namespace varnos
