#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"

namespace varnos {

// Counts the objects of a listed wall type (stringParam) on the actor layer within countParam
// cells at each round start of the owner: intParam 1 gives the row's attributes once per wall
// found, intParam 2 gives them while there is none.
class WallBuffImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  PerformNodePtr OnEnterRound() override;

 private:
  std::vector<std::int32_t> mListWall;
};

}  // namespace varnos
