#pragma once

#include "features/guide/GuideCombinStep.h"

namespace varnos {

// Points at the control that raises a known recipe's level, while the bag holds that level's
// cost. It never closes by itself (only by its time-out).
class GuideCombinLevelClick : public GuideCombinStep {
 public:
  using GuideCombinStep::GuideCombinStep;

  bool CanShow() override;
  bool CanClose() override { return false; }
};

}  // namespace varnos
