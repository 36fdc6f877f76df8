/*
 * Drives a node's enter, run and exit steps.
 */
#include "abilities/perform/PerformNode.h"

namespace varnos {

ActionResult PerformNode::RunNode() {
  if (actionResult_ == ActionResult::Inactive) {
    // Set before OnEnter, so that a result set in there is not overwritten.
    actionResult_ = ActionResult::Running;
    OnEnter();
  }
  ActionResult result = OnExcute();
  if (IsFinished(result)) OnExit();
  return result;
}

void PerformNode::ResetData() {
  actionResult_ = ActionResult::Inactive;
  // Makes every handle created before this reset stale.
  ++use_;
}

PerformNode::Completion PerformNode::MakeCompletion() {
  Completion c;
  c.node_ = engine::Ref<PerformNode>(this);
  c.use_ = use_;
  return c;
}

bool PerformNode::Completion::current() const {
  PerformNode* node = node_.get();
  return node && node->use_ == use_;
}

void PerformNode::Completion::operator()() const {
  // The default OnExcute returns this value, so the next step finishes the node.
  if (current()) node_->actionResult_ = ActionResult::Success;
}

}  // namespace varnos
