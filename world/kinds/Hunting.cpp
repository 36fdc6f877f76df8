/*
 * Runs the base set-up, then colours the mark's tile white, but only on layer 1 and only when the
 * current map has a tile map.
 */
#include "world/kinds/Hunting.h"

#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

void Hunting::OnInit() {
  TileAssembly::OnInit();
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (layer() != 1 || !tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  tileMap->SetTileColor(x, y, 1, engine::Color::white());
}

}  // namespace varnos
