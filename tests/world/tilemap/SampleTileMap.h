#pragma once

#include <cstdint>

#include "platform/base/LayerMask.h"
#include "platform/objects/GameObject.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos::testing {

// A side x side tile map of the sample tiles ("newsence") on the "Map" layer, with the four map
// layers (hashes from layerHash on), built once so that its tiles can be set. Null when the
// sample tiles are not loaded.
inline SpriteTileMap* MakeSampleTileMap(const char* name, int side, std::int32_t layerHash) {
  const int mapLayer = engine::LayerMask::NameToLayer("Map");
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetLayer(mapLayer);
  auto* m = go->AddComponent<SpriteTileMap>();
  m->width = side;
  m->height = side;
  m->data.tileSize = {0.64f, 0.32f, 1};
  m->data.tileType = 1;
  const char* names[] = {"Under", "Background", "Surface", "Obscured"};
  for (int i = 0; i < 4; ++i) {
    TileMapLayerSetting s;
    s.name = names[i];
    s.hash = layerHash + i;
    s.sortingOrder = i == 3 ? 0 : -32767 + i;
    s.unityLayer = mapLayer;
    m->data.Layers.push_back(s);
  }
  m->spriteCollection = engine::SpriteCollectionData::Find("newsence");
  if (!m->spriteCollection) return nullptr;
  m->ForceBuild();  // makes the layers the tiles go into
  return m;
}

}  // namespace varnos::testing
