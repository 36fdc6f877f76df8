/*
 * Runs an actor along a straight path. SetInfo names the actor and the distance, OnEnter builds
 * the path and starts the movement, and OnExcute then reads the path state until it is Arrive or
 * Failure, setting speedScale back to 1 in both cases.
 */
#include "abilities/ChongZhuangNode.h"

#include "abilities/MoveNode.h"
#include "core/Utils.h"

namespace varnos {

void ChongZhuangNode::SetInfo(Actor* actor, std::int32_t dis) {
  mActor = actor;
  mDistance = dis;
}

void ChongZhuangNode::ResetData() {
  PerformNode::ResetData();
  mActor.reset();
  path_.clear();
}

void ChongZhuangNode::OnEnter() {
  Actor* actor = mActor.get();
  if (!actor) return;
  auto facing = static_cast<std::size_t>(actor->moveDir());
  path_.clear();
  // The path begins with the actor's own cell, so a distance of 3 gives four nodes: from x 5 with
  // an x step of 1 they are 5, 6, 7 and 8.
  for (std::int32_t i = 0; i <= mDistance; ++i)
    path_.push_back(XyNode{actor->xPos() + i * Utils::dirPointX[facing],
                           actor->yPos() + i * Utils::dirPointY[facing]});
  actor->speedScale = static_cast<float>(mDistance);
  actor->MoveTo(&path_);
  actor->PlayAnimation(actor->moveDir(), MoveNode::kMoveClip, 1);
}

ActionResult ChongZhuangNode::OnExcute() {
  Actor* actor = mActor.get();
  // An actor that vanished during the run ends the node, which would otherwise have no path state
  // to wait for.
  if (!actor) return ActionResult::Failure;
  switch (actor->findingPathState()) {
    case FindingPathState::Arrive:
      actor->speedScale = 1;
      actor->PlayAnimation(actor->moveDir(), MoveNode::kStandClip, 1);
      return ActionResult::Success;
    case FindingPathState::Failure:
      actor->speedScale = 1;
      return ActionResult::Failure;
    default:
      return ActionResult::Running;
  }
}

}  // namespace varnos
