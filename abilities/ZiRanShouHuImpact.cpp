/*
 * Scans the squares around a hurt owner and adds one monster call for each matching wall to a
 * parallel node.
 */
#include "abilities/ZiRanShouHuImpact.h"

#include "abilities/CallMobNode.h"
#include "abilities/SceneSquare.h"
#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "world/objects/SceneObj.h"

namespace varnos {

PerformNodePtr ZiRanShouHuImpact::OnHurt(LifeTarget*, DamageValue&) {
  Actor* owner = actor();
  if (!owner || !IsProbability()) return nullptr;
  auto parallel = NodePool::GetNode<ParallelNode>();
  SceneSquare::Occupants(
      owner->tallyBook.curXpos(), owner->tallyBook.curYpos(), 3, countParam(), [&](SceneObj* obj) {
        // The object type is tested first because layer 3 holds actors too, and WallType is then
        // asked of walls alone.
        if (obj->sceneObjType != SceneObjType::Wall || SceneSquare::WallType(obj) != rateParam())
          return;
        auto call = NodePool::GetNode<CallMobNode>();
        call->SetInfo(obj->xPos(), obj->yPos(), intParam(), true);
        parallel->AddNode(std::move(call));
      });
  return parallel;
}

}  // namespace varnos
