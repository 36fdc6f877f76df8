/*
 * Holds per-object reactions of a projectile and steps them once they are set off. AddNode gathers
 * nodes under an object in triggerNode_; Trigger or TriggerAll moves them to triggerList_, which
 * OnExcute runs on each step. Nodes still waiting keep the projectile running, so each must be
 * triggered or reset before it can end.
 */
#include "abilities/ButtleBaseNode.h"

#include <algorithm>

#include "core/pools/NodePool.h"

namespace varnos {

void ButtleBaseNode::AddNode(SceneObj* sceneObj, PerformNodePtr node) {
  if (!sceneObj || !node) return;
  auto it = std::find_if(triggerNode_.begin(), triggerNode_.end(),
                         [&](const Waiting& w) { return w.key == sceneObj; });
  if (it == triggerNode_.end()) {
    triggerNode_.push_back(
        {sceneObj, SceneObjRef<SceneObj>(sceneObj), NodePool::GetNode<ParallelNode>()});
    // push_back may have moved the storage, so the iterator is taken anew.
    it = triggerNode_.end() - 1;
  }
  it->node->AddNode(std::move(node));
}

std::vector<SceneObj*> ButtleBaseNode::waitingObjects() const {
  std::vector<SceneObj*> out;
  for (const Waiting& w : triggerNode_) out.push_back(w.obj.get());
  return out;
}

bool ButtleBaseNode::Trigger(const SceneObj* sceneObj) {
  // The raw key only identifies the entry; the reference must also be live, so a new object at a
  // reused address does not set off the old one's nodes.
  auto it = std::find_if(triggerNode_.begin(), triggerNode_.end(),
                         [&](const Waiting& w) { return w.key == sceneObj && w.obj; });
  if (it == triggerNode_.end()) return false;
  triggerList_.push_back(std::move(it->node));
  triggerNode_.erase(it);
  return true;
}

void ButtleBaseNode::TriggerAll() {
  // Unlike Trigger, this does not ask whether the object still exists, so nodes kept for a
  // vanished one run too.
  for (Waiting& w : triggerNode_) triggerList_.push_back(std::move(w.node));
  triggerNode_.clear();
}

ActionResult ButtleBaseNode::OnExcute() {
  // Tested before stepping: the step in which the last node finishes still returns Running, and
  // the next one returns the flight's result.
  if (triggerNode_.empty() && triggerList_.empty()) return actionResult();
  for (std::size_t i = 0; i < triggerList_.size();) {
    PerformNode* node = triggerList_[i].get();
    ActionResult result = node->RunNode();
    // RunNode may change the list, so the slot is checked to hold the same node before it is
    // removed. After a removal i stays, as the next node has slid into its place. Nodes triggered
    // during the loop are appended and get their first step in this same pass.
    if (IsFinished(result) && i < triggerList_.size() && triggerList_[i].get() == node) {
      PerformNodePtr done = std::move(triggerList_[i]);
      triggerList_.erase(triggerList_.begin() + static_cast<std::ptrdiff_t>(i));
      NodePool::ReplacePool(std::move(done));
    } else {
      ++i;
    }
  }
  return ActionResult::Running;
}

void ButtleBaseNode::ResetData() {
  PerformNode::ResetData();
  // Taken out first: giving a node back may not touch these lists, but keep them whole.
  std::vector<Waiting> waiting = std::move(triggerNode_);
  std::vector<PerformNodePtr> running = std::move(triggerList_);
  // A moved-from vector has no guaranteed content, so both are emptied explicitly.
  triggerNode_.clear();
  triggerList_.clear();
  for (Waiting& w : waiting) NodePool::ReplacePool(std::move(w.node));
  for (PerformNodePtr& n : running) NodePool::ReplacePool(std::move(n));
}

}  // namespace varnos
