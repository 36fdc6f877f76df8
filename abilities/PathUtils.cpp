/*
 * Builds whole attack chains as trees of nodes before anything is shown. Each builder works
 * through a queue: it lets the caller's callback settle the damage of a target, then searches the
 * square around it for the next one. The two projectile builders nest each further flight inside
 * the hurt node of the hit before it, while the explosion builder lines its blasts up in one
 * sequence. The callback therefore has to change the ledgers at once, because the next search
 * reads them.
 */
#include "abilities/PathUtils.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "abilities/EffectNode.h"
#include "abilities/WaitTimeNode.h"
#include "actors/Actor.h"
#include "core/Utils.h"
#include "core/pools/NodePool.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos {

namespace {

// The occupants of the actor layer of the square around a cell, in scan order.
template <class F>
void Square(int x, int y, int range, F&& f) {
  // Without a map nothing is visited, so a projectile chain ends at its first hit. A range of 1
  // covers 3 by 3 cells, and a range of 0 only the centre.
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map) return;
  for (int i = x - range; i <= x + range; ++i)
    for (int j = y - range; j <= y + range; ++j)
      if (SceneObj* obj = map->GetRealSceneObj(3, i, j)) f(obj);
}

engine::Vector3 LedgerPoint(const LifeTarget& target) {
  return Utils::CoordinationToPoint(target.tallyBook.curXpos(), target.tallyBook.curYpos());
}

// The hit presentation of a target a projectile reaches: the caller's damage nodes in a new
// parallel node set off when the projectile gets there; the node stays the projectile's.
template <class Target, class Callback>
ParallelNode* Reach(MobBulletNode& projectile, Target& target, const Callback& damageCallBack) {
  auto hurt = NodePool::GetNode<ParallelNode>();
  // The plain pointer is taken before ownership moves to the projectile; it lets the caller add
  // the next flight to the node afterwards.
  ParallelNode* node = hurt.get();
  if (damageCallBack) damageCallBack(*node, target);
  projectile.AddNode(&target, std::move(hurt));
  return node;
}

std::unique_ptr<MobBulletNode> Hop(const std::string& bullet, const std::string& explosion,
                                   const SceneObj& from, const LifeTarget& to) {
  // The flight starts at the object's present position but ends at the target's ledger cell, which
  // planned moves may already have changed.
  auto node = NodePool::GetNode<MobBulletNode>();
  node->SetBullet(bullet, explosion, false, ActorPlace::center);
  node->SetBulletPath(from.position(), LedgerPoint(to), engine::Vector3::zero(),
                      PathUtils::kHeight);
  return node;
}

}  // namespace

void PathUtils::OnPerformTanTanNode(Actor* target, MobBulletNode* node, const BagItemData& itemData,
                                    const ActorDamage& damageCallBack) {
  if (!target || !node) return;
  std::shared_ptr<CombinInfo> recipe = GameUtils::GetCombinInfo(itemData);
  // Without a recipe the range is 0, so only the hit actor's own cell is searched.
  const int range = recipe ? recipe->GetParam(ParamType::rangeParam) : 0;
  const std::string bullet = SceneObj::kEffectFolder + itemData.bullettPath;
  // Keeps an actor from being hit twice, which also makes the chain end: each hop uses up one
  // actor. The first target counts as reached from the start.
  std::vector<const Actor*> reached{target};
  std::deque<std::pair<Actor*, MobBulletNode*>> queue{{target, node}};
  target->intParam = 0;
  while (!queue.empty()) {
    auto [hit, projectile] = queue.front();
    queue.pop_front();
    // The damage is settled before the search, so an actor the callback has just killed is no
    // candidate.
    ParallelNode* hurtNode = Reach(*projectile, *hit, damageCallBack);

    std::vector<Actor*> candidates;
    Square(hit->tallyBook.curXpos(), hit->tallyBook.curYpos(), range, [&](SceneObj* obj) {
      auto* actor = dynamic_cast<Actor*>(obj);
      if (!actor || actor->targetCamp == AttackTargetCamp::partner || actor->tallyBook.isDeath())
        return;
      if (std::find(reached.begin(), reached.end(), actor) == reached.end())
        candidates.push_back(actor);
    });
    if (candidates.empty()) continue;
    // The draw serves as an index, so it relies on Random leaving out its upper bound.
    Actor* next = candidates[static_cast<std::size_t>(
        GameUtils::Random(0, static_cast<int>(candidates.size())))];
    auto hop = Hop(bullet, itemData.bulletExplosionPath, *hit, *next);
    MobBulletNode* hopNode = hop.get();
    // Inside the hurt node the next flight starts only when the previous projectile reaches its
    // target. The queue keeps a plain pointer, as the tree now owns the flight.
    hurtNode->AddNode(std::move(hop));
    queue.emplace_back(next, hopNode);
    reached.push_back(next);
    // The first target holds 0, the next 1, then 2; a callback can read its hop number because
    // this is set before the actor is taken from the queue.
    next->intParam = hit->intParam + 1;
  }
}

std::unique_ptr<SequenceNode> PathUtils::PerformDeathDeathNode(LifeTarget* target,
                                                               const BagItemData& itemData,
                                                               const TargetDamage& damageCallBack) {
  std::shared_ptr<CombinInfo> recipe = GameUtils::GetCombinInfo(itemData);
  const int range = recipe ? recipe->GetParam(ParamType::rangeParam) : 0;
  // Without a recipe the stage is 1, so there is one explosion and no chain; a null target gives
  // an empty sequence.
  const int stage = recipe ? recipe->up : 1;
  auto chain = NodePool::GetNode<SequenceNode>();
  std::deque<LifeTarget*> queue;
  if (target) queue.push_back(target);
  while (!queue.empty()) {
    LifeTarget* center = queue.front();
    queue.pop_front();
    // The first explosion starts without a wait; every later one gets its pause in front.
    if (center != target) {
      auto wait = NodePool::GetNode<WaitTimeNode>();
      wait->SetWaitTime(kChainWait);
      chain->AddNode(std::move(wait));
    }
    auto blast = NodePool::GetNode<ParallelNode>();
    auto effect = NodePool::GetNode<EffectNode>();
    effect->SetEffect(center, ActorPlace::bottom, itemData.bulletExplosionPath, "");
    blast->AddNode(std::move(effect));
    Square(center->tallyBook.curXpos(), center->tallyBook.curYpos(), range, [&](SceneObj* obj) {
      auto* hit = dynamic_cast<LifeTarget*>(obj);
      // The dead test is made cell by cell, just before the callback.
      if (!hit || hit->tallyBook.isDeath()) return;
      if (damageCallBack) damageCallBack(*blast, *hit);
      // An actor is queued only if it was alive before the callback and dead after it, so a corpse
      // in a later square does not explode again. The order of the tests keeps the roll for such
      // kills from stage 2 on: with a probability of 30, draws 0 to 29 pass.
      if (dynamic_cast<Actor*>(hit) && hit->tallyBook.isDeath() && stage >= 2 && recipe &&
          GameUtils::Random(0, 100) < recipe->GetUpParam(2, ParamType::probabilityParam))
        queue.push_back(hit);
    });
    chain->AddNode(std::move(blast));
  }
  return chain;
}

void PathUtils::OnPerformSuperBulletNode(Actor* attacker, Actor* target, MobBulletNode* node,
                                         std::int32_t count, std::int32_t range,
                                         const TargetDamage& damageCallBack) {
  if (!target || !node) return;
  const std::string bullet =
      attacker && attacker->actorInfo ? attacker->actorInfo->bullettPath() : std::string();
  const std::string explosion =
      attacker && attacker->actorInfo ? attacker->actorInfo->bulletExplosionPath() : std::string();
  std::deque<std::pair<LifeTarget*, MobBulletNode*>> queue{{target, node}};
  target->intParam = 0;
  // The count rises only on hits of an actor, not on those of the wall. With a count of 2 the
  // callback gets target, wall, target; with 0 nothing is attached to the first projectile.
  while (!queue.empty() && target->intParam < count) {
    auto [hit, projectile] = queue.front();
    queue.pop_front();
    ParallelNode* hurtNode = Reach(*projectile, *hit, damageCallBack);

    LifeTarget* next = nullptr;
    if (dynamic_cast<Actor*>(hit)) {
      ++target->intParam;
      Square(hit->tallyBook.curXpos(), hit->tallyBook.curYpos(), range, [&](SceneObj* obj) {
        auto row = obj->GetResourcesData();
        // Each match replaces the one before, so the last wall in scan order wins. With none in
        // range the chain ends after this hit.
        if (row && row->wallType == 1)
          if (auto* wall = dynamic_cast<LifeTarget*>(obj)) next = wall;
      });
    } else {
      // From a wall the projectile always goes back to the first target, without a new search or a
      // test whether it still lives.
      next = target;
    }
    if (!next) continue;
    auto hop = Hop(bullet, explosion, *hit, *next);
    MobBulletNode* hopNode = hop.get();
    hurtNode->AddNode(std::move(hop));
    queue.emplace_back(next, hopNode);
  }
}

}  // namespace varnos
