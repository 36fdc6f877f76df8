/*
 * Creates one object through the current scene map, from the values SetInfo stored before entry.
 */
#include "abilities/CreateSceneObjNode.h"

#include "world/objects/ISceneObjMap.h"

namespace varnos {

void CreateSceneObjNode::SetInfo(std::int32_t xpos, std::int32_t ypos, std::int32_t layer,
                                 SceneObjType type, std::int32_t resouceID_,
                                 std::int32_t relevanceID_) {
  mXPos = xpos;
  mYPos = ypos;
  mLayer = layer;
  objType = type;
  resouceID = resouceID_;
  relevanceID = relevanceID_;
}

void CreateSceneObjNode::OnEnter() {
  ISceneObjMap* map = ISceneObjMap::Current();
  // A taken cell or a missing map creates nothing, yet the node still ends in Success.
  if (!map || map->GetSceneObj(mLayer, mXPos, mYPos)) return;
  // Resource ids are one above sprite ids: a resouceID of 12 asks for sprite 11.
  map->CreateSceneObj(objType, mXPos, mYPos, mLayer, resouceID - 1, MoveDirection::Backward,
                      relevanceID);
}

}  // namespace varnos
