/*
 * Drives an actor along a path and reports the result of the walk. SetPath or SetPos must come
 * first; OnEnter starts the walk, and OnExcute then translates the actor's path-finding state into
 * the node's result.
 */
#include "abilities/MoveNode.h"

namespace varnos {

void MoveNode::SetPath(Actor* actor, std::vector<XyNode> curPath) {
  actor_ = actor;
  path_ = std::move(curPath);
}

void MoveNode::SetPos(Actor* actor, int x, int y) {
  actor_ = actor;
  path_.clear();
  // Without an actor the path holds just the goal, which does no harm: OnEnter then starts nothing
  // and OnExcute fails.
  if (actor) path_.push_back(XyNode{actor->xPos(), actor->yPos()});
  path_.push_back(XyNode{x, y});
}

void MoveNode::ResetData() {
  PerformNode::ResetData();
  path_.clear();
  actor_.reset();
}

void MoveNode::OnEnter() {
  Actor* actor = actor_.get();
  if (!actor) return;
  actor->MoveTo(&path_);
  actor->PlayAnimation(actor->moveDir(), kMoveClip, 1);
}

ActionResult MoveNode::OnExcute() {
  Actor* actor = actor_.get();
  // An actor that left the map gave its walk up.
  if (!actor) return ActionResult::Failure;
  switch (actor->findingPathState()) {
    case FindingPathState::Arrive:
      actor->PlayAnimation(actor->moveDir(), kStandClip, 1);
      return ActionResult::Success;
    case FindingPathState::Failure:
      return ActionResult::Failure;
    // Every state other than arrival or failure counts as still walking.
    default:
      return ActionResult::Running;
  }
}

}  // namespace varnos
