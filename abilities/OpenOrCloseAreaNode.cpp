/*
 * Passes two tile lists to the map in OnEnter, so SetArea must come before the node is entered.
 * Without a current map nothing is changed, yet the node still succeeds.
 */
#include "abilities/OpenOrCloseAreaNode.h"

#include "world/manager/TileMapManager.h"
#include "world/objects/AreaCloseType.h"
#include "world/objects/SceneObj.h"

namespace varnos {

void OpenOrCloseAreaNode::SetArea(std::vector<std::int32_t> openArea,
                                  std::vector<std::int32_t> closeArea) {
  openArea_ = std::move(openArea);
  closeArea_ = std::move(closeArea);
}

void OpenOrCloseAreaNode::ResetData() {
  PerformNode::ResetData();
  openArea_.clear();
  closeArea_.clear();
}

void OpenOrCloseAreaNode::OnEnter() {
  TileMapManager* map = TileMapManager::current();
  if (!map) return;
  SceneObj* hero = map->player();
  // Without a hero, cell (0, 0) becomes the centre from which both areas spread.
  int x = hero ? hero->xPos() : 0;
  int y = hero ? hero->yPos() : 0;
  map->OpenArea(openArea_, x, y, AreaCloseType::disappear);
  map->CloseArea(closeArea_, x, y, AreaCloseType::disappear);
}

}  // namespace varnos
