#pragma once

#include "abilities/perform/CompositeNode.h"

namespace varnos {

// Steps every child once per step, giving back those that finish. Never fails itself.
class ParallelNode : public CompositeNode {
 protected:
  ActionResult OnExcute() override;
};

}  // namespace varnos
