#include "abilities/perform/ThingNode.h"

#include "core/pools/NodePool.h"

namespace varnos {

void ThingNode::DropTree() {
  PerformNodePtr tree = std::move(mCurNode);
  NodePool::ReplacePool(std::move(tree));
}

ActionResult ThingNode::OnExcute() {
  if (!mCurNode) return ActionResult::Running;
  PerformNode* tree = mCurNode.get();
  ActionResult result = tree->RunNode();
  if (!IsFinished(result)) return result;
  // A tree replaced while it ran was given back already; its successor plays on.
  if (mCurNode.get() != tree) return ActionResult::Running;
  DropTree();
  if (result == ActionResult::Failure) return ActionResult::Failure;
  // Taken out first: the callback may hand over the next tree, with a callback of its own.
  std::function<void()> end = std::move(actionEnd);
  actionEnd = nullptr;
  if (end) end();
  return ActionResult::Success;
}

void ThingNode::ExecuteNode(PerformNodePtr node, std::function<void()> callback) {
  if (mbLockThing) {
    NodePool::ReplacePool(std::move(node));
    return;
  }
  if (mCurNode) {
    DropTree();
    SetActionResult(ActionResult::Inactive);
  }
  mCurNode = std::move(node);
  actionEnd = std::move(callback);
  if (mCurNode) {
    OnExcute();
  } else if (actionEnd) {
    std::function<void()> end = std::move(actionEnd);
    actionEnd = nullptr;
    end();
  }
}

void ThingNode::ResetData() {
  PerformNode::ResetData();
  DropTree();
}

}  // namespace varnos
