#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// An attribute change: the stacked set is the property row's set times the stack count. A row
// with hpDamage above 0 also rescales the owner's model to hpDamage / 100 while it lasts. Also
// the effect of every kind without a class of its own.
class ShuXingImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  void OnOverlayCountChange() override;
  void OnRemoveBuff() override;

 private:
  void Rescale(float scale);
};

}  // namespace varnos
