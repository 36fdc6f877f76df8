#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// A mark: after intParam hurts of its element it bursts once: hpDamage plus hpDamagePercent of
// the owner's planned hit points, raised by the applier's attack over rateParam, less the
// owner's defence (at least 1); then the owner gains buff buffParam and the mark ends.
class YinJiBuffImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
};

}  // namespace varnos
