/*
 * Sinks the tile through the tile map, then clears it and hands the piece to complete; FallOff
 * passes a complete that destroys it.
 */
#include "world/kinds/Underground.h"

#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

SCENE_OBJ_KIND(Underground, Underground);

void Underground::Explode(float delay, AreaCloseType /*type*/, Complete complete) {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  // Without a tile map nothing sinks and complete is not called.
  if (!tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  tileMap->TileSwiftly(x, y, layer(), 0, -20, 1, delay, true,
                       [life = MakeLifeToken(), complete = std::move(complete)] {
                         auto* self = static_cast<Underground*>(life.get());
                         // A piece released while sinking has neither its tile cleared nor
                         // complete called.
                         if (!self) return;
                         self->ClearTile();
                         if (complete) complete(self);
                       });
}

void Underground::FallOff() {
  Explode(0, AreaCloseType::normal, [](SceneObj* obj) { obj->DestroyOneself(); });
}

}  // namespace varnos
