#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// A shield of "huDunHp" points against the element intParam; a re-applied shield adds its
// points. It absorbs damage of its element that its carrier takes, as long as points remain,
// and stays (at 0 points) until its rounds run out. The carrier's buffs are asked for every
// damage it takes through their OnHurt hook, so the shield absorbs there.
class HuDunImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  void OnOverlayBuff(const BuffParams* params) override;
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;

  static constexpr const char* kPoints = "huDunHp";
};

}  // namespace varnos
