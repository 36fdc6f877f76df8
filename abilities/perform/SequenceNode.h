#pragma once

#include "abilities/perform/CompositeNode.h"

namespace varnos {

// Runs its children one after another; children that finish at once all run in one step. A
// failed child counts as finished; the sequence itself never fails.
class SequenceNode : public CompositeNode {
 public:
  void ResetData() override;

 protected:
  ActionResult OnExcute() override;
};

}  // namespace varnos
