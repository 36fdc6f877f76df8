/*
 * Sends eight combat hooks into one Trigger, each with its own moment number and the other party
 * of the event. Trigger compares that number with the rank's roundParam, so one ability answers to
 * a single moment.
 */
#include "abilities/AddBuffImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr AddBuffImpact::Trigger(std::int32_t moment, LifeTarget* other) {
  Actor* owner = actor();
  // The moment is compared before the roll, so a hook that does not match draws no random number.
  if (!owner || roundParam() != moment || !IsProbability()) return nullptr;
  Actor* party = AbilityUtils::AsActor(other);
  switch (countParam()) {
    case 0:
      // In the loss below, a maximum of 255 and a rate of 10 give 2550 / -100 = -25.
      if (intParam() > 0) return owner->PerformRecovery(rateParam(), 0, LifeTarget::kTextSize);
      // A loss, truncated toward zero.
      return owner->PerformHp(AbilityUtils::Wrap(std::int64_t{owner->maxHp()} * rateParam() / -100),
                              HurtText::TextColorType::phy, HurtText::MoveType::Middle,
                              LifeTarget::kTextSize);
    case 1:
      // The party is nullptr after a move or when the target is no actor; the owner is still the
      // receiver.
      return owner->PerformAddBuff(party, buffID(), releaseTarget());
    default:
      return party ? party->PerformAddBuff(owner, buffID(), releaseTarget()) : nullptr;
  }
}

PerformNodePtr AddBuffImpact::OnMove() { return Trigger(0, nullptr); }

PerformNodePtr AddBuffImpact::OnEndHitTarget(LifeTarget* hurter, DamageValue) {
  return Trigger(1, hurter);
}

PerformNodePtr AddBuffImpact::OnHurt(LifeTarget* attacker, DamageValue& damage) {
  return damage.atkType == atkType() ? Trigger(2, attacker) : nullptr;
}

PerformNodePtr AddBuffImpact::OnCritical(LifeTarget* hurter, DamageValue) {
  return Trigger(3, hurter);
}

PerformNodePtr AddBuffImpact::OnDeCritical(Actor* attacker, DamageValue) {
  return Trigger(4, attacker);
}

PerformNodePtr AddBuffImpact::OnDodge(LifeTarget* attacker) { return Trigger(5, attacker); }

PerformNodePtr AddBuffImpact::OnDeDodge(LifeTarget* dodger) { return Trigger(6, dodger); }

PerformNodePtr AddBuffImpact::OnKill(LifeTarget* hurter) { return Trigger(7, hurter); }

}  // namespace varnos
