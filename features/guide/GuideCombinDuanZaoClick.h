#pragma once

#include "features/guide/GuideCombinStep.h"

namespace varnos {

// Points at the control that makes a known recipe, while the bag holds its making cost. It never
// closes by itself (only by its time-out).
class GuideCombinDuanZaoClick : public GuideCombinStep {
 public:
  using GuideCombinStep::GuideCombinStep;

  bool CanShow() override;
  bool CanClose() override { return false; }
};

}  // namespace varnos
