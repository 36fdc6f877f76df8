#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// The general triggered ability: roundParam picks the moment (0 a move, 1 the end of a strike,
// 2 a hurt of the ability's element, 3 a critical strike, 4 a critical strike taken, 5 a
// dodge, 6 a strike dodged, 7 a kill) and, with the ability's chance, countParam the effect:
// 0 the owner's hit points (intParam above 0: healed by rateParam per cent; else rateParam per
// cent of its maximum lost), 1 the buff on the owner, credited to the other party, any other
// value the buff on the other party when it is an actor.
class AddBuffImpact : public AbilityImpact {
 public:
  PerformNodePtr OnMove() override;
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
  PerformNodePtr OnCritical(LifeTarget* hurter, DamageValue damage) override;
  PerformNodePtr OnDeCritical(Actor* attacker, DamageValue damage) override;
  PerformNodePtr OnDodge(LifeTarget* attacker) override;
  PerformNodePtr OnDeDodge(LifeTarget* dodger) override;
  PerformNodePtr OnKill(LifeTarget* hurter) override;

 private:
  // The effect at the moment `moment`, with the other party (may be nullptr).
  PerformNodePtr Trigger(std::int32_t moment, LifeTarget* other);
};

}  // namespace varnos
