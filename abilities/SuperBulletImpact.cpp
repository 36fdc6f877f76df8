/*
 * Plans the owner's turn as an attack node holding one shot. PathUtils lays out the shot's path
 * and is given a callback that adds the owner's attack on a struck target. The turn counts as
 * taken only when there is a target.
 */
#include "abilities/SuperBulletImpact.h"

#include "abilities/AttackNode.h"
#include "abilities/MobBulletNode.h"
#include "abilities/PathUtils.h"
#include "actors/Actor.h"
#include "core/Utils.h"
#include "core/pools/NodePool.h"

namespace varnos {

PerformNodePtr SuperBulletImpact::OnBehaviorAI(bool& turnTaken) {
  turnTaken = false;
  Actor* owner = actor();
  Actor* target = owner ? owner->GetAttackTarget() : nullptr;
  if (!target) return nullptr;
  auto attack = NodePool::GetNode<AttackNode>();
  attack->SetAttacker(owner, target, false, 1);
  auto shot = NodePool::GetNode<MobBulletNode>();
  const auto& info = owner->actorInfo;
  shot->SetBullet(info ? info->bullettPath() : std::string(),
                  info ? info->bulletExplosionPath() : std::string(), false, ActorPlace::center);
  // The shot leaves from the owner's position but aims at the cell in the target's ledger, which
  // may differ from where the target is shown.
  shot->SetBulletPath(
      owner->position(),
      Utils::CoordinationToPoint(target->tallyBook.curXpos(), target->tallyBook.curYpos()),
      target->bulletPos(), MobBulletNode::kHeight);
  // Read here so that the callback carries the element itself and does not refer back to this
  // impact.
  const PropertyAtkType element = atkType();
  PathUtils::OnPerformSuperBulletNode(
      owner, target, shot.get(), intParam(), countParam(),
      [owner, element](ParallelNode& node, LifeTarget& struck) {
        node.AddNode(owner->PerformAttackImpact(&struck, element, 100, 0));
      });
  // Must follow the path call, which still needs the shot that this move gives up.
  attack->AddNode(std::move(shot));
  turnTaken = true;
  return attack;
}

}  // namespace varnos
