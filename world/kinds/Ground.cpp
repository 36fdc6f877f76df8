/*
 * Takes the piece off the map's register at once, then clears its tile and destroys it when the
 * timer ends.
 */
#include "world/kinds/Ground.h"

#include "world/objects/ISceneObjMap.h"

namespace varnos {

void Ground::Explode(float delay, AreaCloseType type, Complete complete) {
  ISceneObjMap* map = ISceneObjMap::Current();
  // An exit the map refuses starts no timer and does not call complete.
  if (!map || !map->RemoveSceneObjByData(this, false, false)) return;
  timerCtrl().StartTimer(delay, TimeMode::Once, [this, type, complete = std::move(complete)] {
    ClearTile();
    if (type == AreaCloseType::normal) ShowExplodeEffect();
    DestroyAfterExit(complete);
  });
}

}  // namespace varnos
