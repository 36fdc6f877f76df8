#pragma once

#include <array>

#include "abilities/AbilityImpact.h"
#include "actors/AttackTargetCamp.h"

namespace varnos {

// Every landed strike rolls the chance. The heal goes to the living actors of the owner's camp
// within one cell, the owner included, but only for a damage value below 0, which a strike
// never passes: in play it never comes.
class KongZhiTwoAImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;

 protected:
  // The camps healed.
  virtual std::array<AttackTargetCamp, 2> HealedCamps() const;
};

}  // namespace varnos
