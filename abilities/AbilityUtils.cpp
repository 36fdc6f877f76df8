#include "abilities/AbilityUtils.h"

#include <algorithm>

#include "actors/Actor.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/RewardRows.h"
#include "data/team/GameUtils.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObj.h"

namespace varnos {

void AbilityUtils::TakeRow(AttributeProtectSet& set, std::int32_t propertyID, std::int32_t k) {
  set.Clear();
  if (propertyID <= 0) return;
  set.AddAttributeProtectSet(GameUtils::GetPropertyAttributeSet(propertyID, false).get());
  if (k != 1) set.Multiply(k);
}

Actor* AbilityUtils::AsActor(LifeTarget* target) { return dynamic_cast<Actor*>(target); }

void AbilityUtils::ForEachInSquare(int x, int y, int layer, int range,
                                   const std::function<void(SceneObj*)>& visit) {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map || range < 0) return;
  range = std::min(range, kMaxRange);
  for (std::int64_t i = std::int64_t{x} - range; i <= std::int64_t{x} + range; ++i)
    for (std::int64_t j = std::int64_t{y} - range; j <= std::int64_t{y} + range; ++j)
      if (SceneObj* obj = map->GetRealSceneObj(layer, static_cast<int>(i), static_cast<int>(j)))
        visit(obj);
}

bool AbilityUtils::HasResourceType(const SceneObj* obj, const std::vector<std::int32_t>& types,
                                   bool wall) {
  if (!obj) return false;
  auto row = obj->GetResourcesData();
  if (!row) return false;
  const std::int32_t type = wall ? row->wallType : row->floorType;
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace varnos
