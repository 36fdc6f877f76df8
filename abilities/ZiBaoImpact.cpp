/*
 * Goes over the actors in range of the dying owner and adds a recovery or a damage node for each,
 * and perhaps a buff node, to one parallel node. That node comes back empty when there is no
 * owner, map or receiver.
 */
#include "abilities/ZiBaoImpact.h"

#include <algorithm>

#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

namespace {

std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

PerformNodePtr ZiBaoImpact::OnDeath(LifeTarget*) {
  auto parallel = NodePool::GetNode<ParallelNode>();
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  if (!owner || !map) return parallel;
  const auto camp = static_cast<FindCampType>(roundParam());
  for (Actor* receiver : map->GetRangeActors(owner, camp, FindRangType::inRange, maxIntParam())) {
    if (countParam() != 0) {
      parallel->AddNode(receiver->PerformRecovery(intParam(), rateParam(), LifeTarget::kTextSize));
    } else {
      // With intParam 20, maximum hit points 300, rateParam 10 and defence 15 the hurt is 20 + 30
      // - 15 = 35.
      const std::int64_t hurt = std::int64_t{intParam()} +
                                std::int64_t{receiver->maxHp()} * rateParam() / 100 -
                                receiver->tallyBook.GetDef(atkType());
      parallel->AddNode(receiver->PerformDamage(
          owner, atkType(), Wrap(std::max<std::int64_t>(1, hurt)), LifeTarget::kTextSize, false));
    }
    // A buffID of 0 or less means no buff, and no roll is made.
    if (buffID() > 0 && IsProbability())
      parallel->AddNode(receiver->PerformAddBuff(owner, buffID(), 1));
  }
  return parallel;
}

}  // namespace varnos
