#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"

namespace varnos {

// The row's attributes from a round start of the owner at which it carries a buff of a listed
// type (stringParam) to its next round start.
class BuffTuLongThreeImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  PerformNodePtr OnEnterRound() override;

 private:
  std::vector<std::int32_t> mListBuff;
};

}  // namespace varnos
