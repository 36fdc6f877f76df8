/*
 * Runs its children side by side and succeeds once none are left.
 */
#include "abilities/perform/ParallelNode.h"

namespace varnos {

ActionResult ParallelNode::OnExcute() {
  if (cmdList_.empty()) return ActionResult::Success;
  for (std::size_t i = 0; i < cmdList_.size();) {
    PerformNode* child = cmdList_[i].get();
    ActionResult result = child->RunNode();
    // Running a child may change the list, so it is given back only if it still stands at i.
    if (IsFinished(result) && i < cmdList_.size() && cmdList_[i].get() == child) {
      GiveBack(i);
    } else {
      ++i;
    }
  }
  return cmdList_.empty() ? ActionResult::Success : ActionResult::Running;
}

}  // namespace varnos
