#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A hurt of the ability's element makes the owner step away at its next turn: back first,
// then aside, forward last. Boxed in, it keeps its turn and forgets the hurt.
class JiaoHuaTwoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
  PerformNodePtr OnBehaviorAI(bool& turnTaken) override;

  bool hurt() const { return mHurt; }

 private:
  bool mHurt = false;
};

}  // namespace varnos
