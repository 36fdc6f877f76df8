/*
 * SetInfo stores the order and OnEnter carries it out in one go, so the node must be filled before
 * it is entered.
 */
#include "abilities/CallMobNode.h"

#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"

namespace varnos {

void CallMobNode::SetInfo(std::int32_t x, std::int32_t y, std::int32_t modid, bool showeffect) {
  xpos = x;
  ypos = y;
  mobid = modid;
  showEffect = showeffect;
}

void CallMobNode::OnEnter() {
  TileMapManager* map = TileMapManager::current();
  if (!map) return;
  // Clearing comes before CreateMob, so that the newcomer does not meet the old occupant on layer
  // 3.
  if (SceneObj* standing = map->GetRealSceneObj(3, xpos, ypos))
    map->RemoveSceneObjByData(standing, true, false);
  map->CreateMob(xpos, ypos, mobid);
  // The mob is already made here; a missing floor costs only the effect.
  if (!showEffect) return;
  if (SceneObj* floor = map->GetRealSceneObj(1, xpos, ypos))
    floor->ShowEffect(ActorPlace::bottom, kEffect, false);
}

}  // namespace varnos
