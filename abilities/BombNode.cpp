#include "abilities/BombNode.h"

namespace varnos {

// Dropping the bomb here keeps a reused node from setting off the previous one.
void BombNode::ResetData() {
  PerformNode::ResetData();
  bomb.reset();
}

ActionResult BombNode::OnExcute() {
  // An empty reference and an object without IBombExplod both give a null cast, so the node
  // succeeds without a blast.
  if (auto* blast = dynamic_cast<IBombExplod*>(bomb.get())) blast->BombExplod();
  return ActionResult::Success;
}

}  // namespace varnos
