#include "abilities/FloorBuffImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"
#include "core/text/SharesUtil.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos {

void FloorBuffImpact::OnAbilityActive() {
  mListFloor = SharesUtil::GetIntListByComma(stringParam());
  Refresh();
}

PerformNodePtr FloorBuffImpact::OnEnterRound() {
  Refresh();
  return nullptr;
}

PerformNodePtr FloorBuffImpact::OnMove() {
  Refresh();
  return nullptr;
}

bool FloorBuffImpact::Holds() const {
  Actor* owner = actor();
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!owner || !map) return false;
  const int x = owner->tallyBook.curXpos();
  const int y = owner->tallyBook.curYpos();
  const std::int32_t mode = intParam();
  if (mode == 0) return AbilityUtils::HasResourceType(map->GetSceneObj(1, x, y), mListFloor, false);
  if (mode != 1 && mode != 2) return false;
  bool any = false;
  AbilityUtils::ForEachInSquare(x, y, 1, countParam(), [&](SceneObj* obj) {
    any = any || AbilityUtils::HasResourceType(obj, mListFloor, false);
  });
  return mode == 1 ? any : !any;
}

void FloorBuffImpact::Refresh() {
  if (Holds())
    AbilityUtils::TakeRow(propertySet, propertyID());
  else
    propertySet.Clear();
}

}  // namespace varnos
