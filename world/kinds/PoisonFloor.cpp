/*
 * Colours the layer 2 tile of its cell white without running the base set-up, and clears its own
 * tile before it destroys itself.
 */
#include "world/kinds/PoisonFloor.h"

#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

void PoisonFloor::OnInit() {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  tileMap->SetTileColor(x, y, 2, engine::Color::white());
}

void PoisonFloor::Disappear() {
  ClearTile();
  DestroyOneself();
}

}  // namespace varnos
