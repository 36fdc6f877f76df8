#pragma once

#include <cstdint>

#include "abilities/BuffImpact.h"

namespace varnos {

// A curse that bursts at the owner's (intParam + 1)-th round start without a hit of the owner
// in between (each hit restarts the count): it hurts the owner, may blast the actors around it
// by a percentage, and ends. The numbers of the poison bomb that laid it are saved with it (a
// curse of an older save, which lacks them, bursts with them at 0).
class ZuZhouBuffImpact : public BuffImpact {
 public:
  static constexpr const char* kEffect = "eff_dubao";
  static constexpr const char* kSound = "zhadan1";

  // The user's attack, the recipe's rate divisor, the user's fixed item damage, the burst
  // percentage for the neighbours (0: none) and the extra damage from the target's hit points.
  std::int32_t mAtkDamge = 0;
  std::int32_t mAtkRate = 0;
  std::int32_t mAtkFixDamge = 0;
  std::int32_t mBaoZhaDamge = 0;
  std::int32_t mCurHpDamge = 0;

  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
  PerformNodePtr OnEnterRound() override;
  void OnRemoveBuff() override;
  void OnSaveBuff(NFMsg::Buff& record) const override;
  void OnLoadBuff(const NFMsg::Buff& record) override;
};

}  // namespace varnos
