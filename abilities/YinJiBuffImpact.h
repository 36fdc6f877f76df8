#pragma once

#include <cstdint>

#include "abilities/BuffImpact.h"

namespace varnos {

// A mark: after intParam hurts of its element it bursts once: hpDamage plus hpDamagePercent of
// the owner's planned hit points, raised by the applier's attack over rateParam, less the
// owner's defence (at least 1); then the owner gains buff buffParam and the mark ends.
// The applier is saved by its kind and home cell and found again on the restored map when the
// mark first needs it.
class YinJiBuffImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
  void OnSaveBuff(NFMsg::Buff& record) const override;
  void OnLoadBuff(const NFMsg::Buff& record) override;
  // The applier, looked up once after a restore; nullptr when there is none (any more).
  Actor* Releaser();

 private:
  std::int32_t mSavedReleaseType = 0;
  std::int32_t mSavedReleaseID = 0;
};

}  // namespace varnos
