#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// A wound: every move step of its living owner hurts by intParam per cent of the critical
// damage that caused it ("damge"), less the owner's defence; at least 1.
class ZhongShangBuffImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnMove() override;

  static constexpr const char* kDamage = "damge";
};

}  // namespace varnos
