#pragma once

#include "abilities/perform/PerformNode.h"

namespace varnos {

// Holds its sequence while the player team's forced-operation flag is set.
class WaitForceOperationNode : public PerformNode {
 protected:
  ActionResult OnExcute() override;
};

}  // namespace varnos
