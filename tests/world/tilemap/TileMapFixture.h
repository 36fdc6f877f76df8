/*
 * Supplies tile map tests with a small sprite collection made in memory and a map already built
 * from it. Quad makes the plain sprite, FixtureCollection varies it into one sprite for each
 * special case, and TileMapFixture hands the collection to a map and builds it. A test derives
 * from the fixture or holds one, then works on its public map.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GridMap.h"
#include "platform/objects/GameObject.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos::testing {

// Sprite ids of the fixture collection.
enum FixtureSprite { kFloor = 0, kWall = 1, kJoined = 2, kFixedZ = 3, kNoData = 4, kDecorated = 5 };

inline engine::SpriteDefinition Quad(std::string name, std::shared_ptr<GameSpriteDefinition> data) {
  engine::SpriteDefinition d;
  d.name = std::move(name);
  d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}};
  d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  d.indices = {0, 2, 1, 1, 2, 3};
  d.data = std::move(data);
  return d;
}

// A sprite's id is its index in spriteDefinitions, so the order of the push_back calls must match
// FixtureSprite: the sixth sprite, at index 5, has to be kDecorated.
inline std::shared_ptr<engine::SpriteCollectionData> FixtureCollection() {
  auto c = std::make_shared<engine::SpriteCollectionData>();
  c->name = "fixture";
  c->spriteDefinitions.push_back(Quad("floor", std::make_shared<GameSpriteDefinition>()));
  auto wall = std::make_shared<GameSpriteDefinition>();
  wall->canWalkable = false;
  wall->dontcanwalkable = {Korbane::GridMap::GetPoint(1, 0), Korbane::GridMap::GetPoint(0, -1)};
  c->spriteDefinitions.push_back(Quad("wall", wall));
  auto joined = std::make_shared<GameSpriteDefinition>();
  joined->metafile = true;
  joined->uv0 = {0, 0};
  joined->uv1 = {1, 1};
  c->spriteDefinitions.push_back(Quad("joined", joined));
  engine::SpriteDefinition fixed = Quad("fixed", std::make_shared<GameSpriteDefinition>());
  // One corner gets z 1000 while the other three stay at 0, so the quad is not flat.
  fixed.positions[3].z = 1000;
  c->spriteDefinitions.push_back(fixed);
  c->spriteDefinitions.push_back(Quad("nodata", nullptr));
  // A plain tile carrying a joined overlay in its vertices 4 to 19.
  auto decorated = std::make_shared<GameSpriteDefinition>();
  AttachedSprite overlay;
  overlay.spriteIndexs = {AttachedSpriteIndex{kJoined, 4, 16}};
  decorated->frontSprite = {overlay};
  engine::SpriteDefinition deco = Quad("decorated", decorated);
  for (int q = 0; q < 4; ++q) {
    // Read before the pushes below, so it is the first vertex of the new quad: 4, 8, 12, then 16.
    // The four quads add the 16 vertices that the overlay entry counts.
    auto b = static_cast<std::int32_t>(deco.positions.size());
    for (int k = 0; k < 4; ++k) {
      deco.positions.push_back(
          {0.25f * static_cast<float>(k % 2), 0.1f * static_cast<float>(q), 0});
      deco.uvs.push_back({0, 0});
    }
    deco.indices.insert(deco.indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
  }
  c->spriteDefinitions.push_back(deco);
  return c;
}

// A staggered map with the four named layers (hashes 10 to 13, sorting orders 0, 10, 20, 30).
struct TileMapFixture {
  engine::testing::World world;
  engine::GameObject* go = nullptr;
  SpriteTileMap* map = nullptr;

  explicit TileMapFixture(int width = 64, int height = 64) {
    go = engine::GameObject::Create("TileMap");
    map = go->AddComponent<SpriteTileMap>();
    map->width = width;
    map->height = height;
    map->data.tileSize = {1, 0.5f, 1};
    map->data.tileType = 1;
    const char* names[] = {"Under", "Background", "Surface", "Obscured"};
    for (int i = 0; i < 4; ++i) {
      TileMapLayerSetting s;
      s.name = names[i];
      s.hash = 10 + i;
      s.sortingOrder = 10 * i;
      s.unityLayer = 20 + i;
      s.generateCollider = i == 3;
      map->data.Layers.push_back(s);
    }
    map->spriteCollection = FixtureCollection();
    // Runs last, when the size, the layers and the sprites are all in place.
    map->ForceBuild();
  }
  // The destructor body runs before the members are destroyed, so the object goes while its world
  // still exists.
  ~TileMapFixture() { engine::Object::DestroyImmediate(go); }
};

}  // namespace varnos::testing
