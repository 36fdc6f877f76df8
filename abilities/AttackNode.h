#pragma once

#include <memory>
#include <string>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"
#include "core/MoveDirection.h"

namespace varnos {

// An attack (or a throw) as it is shown: the attacker's clip in a facing, and the hit part (the
// presentation of its targets) set off at the clip's hit moment. It ends once the hit part has
// finished and the clip has ended, or as soon as the hit part has finished when the attacker
// can no longer animate (hidden, without a model, dead).
class AttackNode : public PerformNode {
 public:
  static constexpr float kDefaultSpeed = 1.5f;
  static constexpr const char* kThrowClip = "throw";
  static constexpr const char* kStandClip = "stand";

  // Toward the target's ledger cell; without a target in the attacker's facing.
  void SetAttacker(Actor* attacker, LifeTarget* hurter, bool isDrop, float speed);
  void SetAttacker(Actor* attacker, MoveDirection moveDirection, bool isDrop, float speed);
  void SetSound(std::string soundName) { soundName_ = std::move(soundName); }
  // Into the hit part, made on the first node.
  void AddNode(PerformNodePtr node);

  Actor* attacker() const { return attacker_.get(); }
  LifeTarget* hurter() const { return hurter_.get(); }
  MoveDirection moveDir() const { return moveDir_; }
  bool trigger() const { return trigger_; }
  float attackSpeed() const { return attackSpeed_; }
  ActionResult result() const { return result_; }
  ParallelNode* paralleNode() const { return paralleNode_.get(); }

  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override;

 private:
  void StartAttack();

  SceneObjRef<Actor> attacker_;
  SceneObjRef<LifeTarget> hurter_;
  MoveDirection moveDir_ = MoveDirection::Forward;
  std::unique_ptr<ParallelNode> paralleNode_;
  bool trigger_ = false;
  ActionResult result_ = ActionResult::Running;
  float attackSpeed_ = kDefaultSpeed;
  std::string soundName_;
  bool mbPlayAttack = false;
  bool mbDrop = false;
};

}  // namespace varnos
