#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "abilities/MobBulletNode.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/SequenceNode.h"

namespace varnos {

class Actor;
class BagItemData;
class LifeTarget;

// Builders of attacks that travel on from their first target, decided whole while the turn is
// planned: a projectile bouncing from enemy to enemy, explosions that go on through the enemies
// they kill, and a projectile bouncing between its target and a reflecting wall. The caller
// settles each target's damage in the ledgers and adds the nodes that show it to the parallel
// node it is handed; the chains read the ledgers afterwards, so a target the callback killed
// counts as dead for the next decision. Searches look at the actor layer of the square of cells
// around a cell, columns outer, rows inner, both ascending.
class PathUtils {
 public:
  using ActorDamage = std::function<void(ParallelNode& node, Actor& target)>;
  using TargetDamage = std::function<void(ParallelNode& node, LifeTarget& target)>;

  static constexpr float kHeight = 1.5f;
  static constexpr float kChainWait = 0.5f;

  // Extends the first projectile (aimed at `target`) hop by hop to a random unreached, living
  // actor outside the partner camp within the item's recipe range; each reached actor's
  // intParam holds its hop number.
  static void OnPerformTanTanNode(Actor* target, MobBulletNode* node, const BagItemData& itemData,
                                  const ActorDamage& damageCallBack);
  // The explosion chain from `target`: one explosion, then from upgrade stage 2 on every actor
  // it kills explodes in turn with the stage's probability, each half a second after the last.
  static std::unique_ptr<SequenceNode> PerformDeathDeathNode(LifeTarget* target,
                                                             const BagItemData& itemData,
                                                             const TargetDamage& damageCallBack);
  // Extends the first projectile between `target` and the last reflecting wall within `range`
  // of it, until the target was hit `count` times; the target's intParam counts its hits.
  static void OnPerformSuperBulletNode(Actor* attacker, Actor* target, MobBulletNode* node,
                                       std::int32_t count, std::int32_t range,
                                       const TargetDamage& damageCallBack);
};

}  // namespace varnos
