#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"
#include "world/grid/XyNode.h"

namespace varnos {

// A landed strike may plant a tree (a wall) on a random free floor within countParam cells.
// Its cell is marked as an obstacle at once, so that the rest of the round's planning keeps
// off it, and the mark is released at the owner's round end (or when the ability goes); every
// cell planted since is recorded and released, whatever its coordinates.
class ZhongTreeImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
  PerformNodePtr OnExitRound() override;
  void OnAbilityDisable() override;

  // The cells whose obstacle marks are still to be released.
  const std::vector<XyNode>& planted() const { return mPlanted; }

 private:
  void Release();

  std::vector<XyNode> mPlanted;
};

}  // namespace varnos
