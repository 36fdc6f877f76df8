#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// Below rateParam per cent of its maximum hit points the owner holds the buff (taken back at a
// round start at or above it) and heals intParam per cent at the end of each attack.
class HpTouQuImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEnterRound() override;
  PerformNodePtr OnEndAttack(LifeTarget* hurter) override;

 private:
  bool Below(const Actor& owner) const;
};

}  // namespace varnos
