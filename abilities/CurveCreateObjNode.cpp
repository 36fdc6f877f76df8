/*
 * Creates an object through the map's CurveCreateSceneObj on layer 3 of the cell that SetInfo
 * stored.
 */
#include "abilities/CurveCreateObjNode.h"

#include "world/manager/TileMapManager.h"

namespace varnos {

void CurveCreateObjNode::SetInfo(std::int32_t xpos, std::int32_t ypos, SceneObjType type,
                                 std::int32_t resouceID_, std::int32_t relevanceID_) {
  mXPos = xpos;
  mYPos = ypos;
  objType = type;
  resouceID = resouceID_;
  relevanceID = relevanceID_;
}

void CurveCreateObjNode::OnEnter() {
  TileMapManager* map = TileMapManager::current();
  // An object already on that layer keeps its place and nothing is created.
  if (!map || map->GetSceneObj(3, mXPos, mYPos)) return;
  // The resource id is lowered by one for the call: 5 is passed as 4.
  map->CurveCreateSceneObj(objType, mXPos, mYPos, 3, resouceID - 1, MoveDirection::Backward,
                           relevanceID);
}

}  // namespace varnos
