#pragma once

#include "abilities/AbilityImpact.h"
#include "abilities/ActorMoveWatch.h"

namespace varnos {

// The row's attributes while the number of actors around the owner (camp filter rateParam,
// range kind roundParam, range intParam) lies within countParam .. maxIntParam. Counted again
// at each round start of the owner and whenever any actor of the map changes its cell.
class AreaImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  void OnAbilityDisable() override;
  PerformNodePtr OnEnterRound() override;

 private:
  void Refresh();

  ActorMoveWatch mWatch;
};

}  // namespace varnos
