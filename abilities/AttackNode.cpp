/*
 * Plays an attack or throw clip and holds back the attached nodes until the clip reports its hit.
 * SetAttacker and AddNode prepare the node, StartAttack launches the clip, and its two callbacks
 * set the trigger that OnExcute waits for. After that the attached nodes run in parallel until
 * they finish, and ResetData returns them to the pool.
 */
#include "abilities/AttackNode.h"

#include "core/Utils.h"
#include "core/pools/NodePool.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"

namespace varnos {

void AttackNode::SetAttacker(Actor* attacker, LifeTarget* hurter, bool isDrop, float speed) {
  attacker_ = attacker;
  hurter_ = hurter;
  mbDrop = isDrop;
  attackSpeed_ = speed;
  if (!attacker) return;
  if (hurter) {
    // The aim uses the cell in the target's tally book, measured from the attacker's present
    // position.
    engine::Vector3 cell =
        Utils::CoordinationToPoint(hurter->tallyBook.curXpos(), hurter->tallyBook.curYpos());
    moveDir_ = Utils::ToSpriteDirection(cell - attacker->position());
  } else {
    moveDir_ = attacker->moveDir();
  }
}

void AttackNode::SetAttacker(Actor* attacker, MoveDirection moveDirection, bool isDrop,
                             float speed) {
  attacker_ = attacker;
  hurter_.reset();
  moveDir_ = moveDirection;
  mbDrop = isDrop;
  attackSpeed_ = speed;
}

void AttackNode::AddNode(PerformNodePtr node) {
  if (!node) return;
  if (!paralleNode_) paralleNode_ = NodePool::GetNode<ParallelNode>();
  paralleNode_->AddNode(std::move(node));
}

void AttackNode::ResetData() {
  PerformNode::ResetData();
  // Must run before the references are dropped, since it still needs the attacker to put it back
  // into its standing clip.
  if (Actor* attacker = attacker_.get(); attacker && !attacker->isDie())
    attacker->PlayAnimation(moveDir_, kStandClip, 1);
  attacker_.reset();
  hurter_.reset();
  NodePool::ReplacePool(std::move(paralleNode_));
  trigger_ = false;
  mbPlayAttack = false;
  result_ = ActionResult::Running;
  soundName_.clear();
}

void AttackNode::OnEnter() { StartAttack(); }

void AttackNode::StartAttack() {
  mbPlayAttack = true;
  Actor* attacker = attacker_.get();
  if (!attacker) return;
  if (!mbDrop) attacker->OnAttack(dynamic_cast<Actor*>(hurter_.get()));
  if (!soundName_.empty())
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
      audio->PlaySound(soundName_, false);
  // The clip's events belong to this use of the node only.
  Completion use = MakeCompletion();
  auto hit = [this, use] {
    // A node may be reset and used again while an old clip is still playing; the completion then
    // no longer counts as current and the late event is ignored.
    if (!use.current() || !attacker_) return;
    trigger_ = true;
    if (LifeTarget* target = hurter_.get()) target->OnHurt(attacker_.get());
  };
  auto end = [this, use] {
    if (!use.current()) return;
    if (Actor* a = attacker_.get()) {
      // Also set at the end, so a clip without a hit event cannot keep the attached nodes waiting.
      trigger_ = true;
      if (!a->isDie()) a->PlayAnimation(moveDir_, kStandClip, 1);
    }
    use();
  };
  std::string clip = mbDrop ? kThrowClip : attacker->GetAttackAni();
  attacker->PlayAnimation(moveDir_, clip, attackSpeed_, hit, end);
}

ActionResult AttackNode::OnExcute() {
  Actor* attacker = attacker_.get();
  // Without a canvas no clip event will come.
  if (!attacker || !attacker->canvas) trigger_ = true;
  // Starts the attack if OnEnter has not done so; the flag prevents a second start.
  if (!mbPlayAttack) StartAttack();
  if (!trigger_) return ActionResult::Running;
  if (paralleNode_) {
    result_ = paralleNode_->RunNode();
    if (!IsFinished(result_)) return ActionResult::Running;
  } else {
    result_ = ActionResult::Failure;
  }
  // Fetched again because the attached nodes have just run and may have removed the attacker.
  attacker = attacker_.get();
  ActorCanvas* model = attacker ? attacker->actorCanvas.get() : nullptr;
  if (!model || attacker->isDie() || !model->gameObject()->activeInHierarchy())
    return ActionResult::Success;
  return actionResult();
}

}  // namespace varnos
