#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"

namespace varnos {

class SceneObj;

// The row's attributes while the floors fit: intParam 0, the floor under the owner is of a
// listed type (stringParam); 1, some floor within countParam cells is; 2, none is. Looked at
// again when the ability becomes active, at each round start and at each move of the owner.
class FloorBuffImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  PerformNodePtr OnEnterRound() override;
  PerformNodePtr OnMove() override;

 private:
  void Refresh();
  bool Holds() const;
  // Whether the floor's resource row gives a listed floor type.
  bool Listed(const SceneObj* floor) const;

  std::vector<std::int32_t> mListFloor;
};

}  // namespace varnos
