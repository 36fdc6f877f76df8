/*
 * Runs its children in order, going on to the next within the same step.
 */
#include "abilities/perform/SequenceNode.h"

namespace varnos {

ActionResult SequenceNode::OnExcute() {
  if (cmdList_.empty()) return ActionResult::Success;
  while (!cmdList_.empty()) {
    PerformNode* child = cmdList_.front().get();
    ActionResult result = child->RunNode();
    // Failure counts as finished too, so a failed child does not stop those after it.
    if (!IsFinished(result)) break;
    // Stepping the child may have emptied (reset) this sequence.
    if (cmdList_.empty()) break;
    if (cmdList_.front().get() == child) GiveBack(0);
  }
  return cmdList_.empty() ? ActionResult::Success : ActionResult::Running;
}

void SequenceNode::ResetData() { CompositeNode::ResetData(); }

}  // namespace varnos
