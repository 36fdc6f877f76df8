// Arbitrary bytes as a tile map asset: a template whose object carries a sprite tile map (stored
// layers, chunks and tiles included), instantiated, built over a small collection, asked about
// cells and covered with a fog mask. Huge stored sizes are built too (they are cut down).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/tilemap/TileMapMask.h"

namespace {

std::shared_ptr<engine::SpriteCollectionData> Collection() {
  auto c = std::make_shared<engine::SpriteCollectionData>();
  c->name = "fuzz";
  for (int i = 0; i < 3; ++i) {
    engine::SpriteDefinition d;
    d.name = "t" + std::to_string(i);
    d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {1, 0.5f, 1000}};
    d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    d.indices = {0, 2, 1, 1, 2, 3};
    d.colliderType = i == 2 ? engine::SpriteColliderType::Box : engine::SpriteColliderType::None;
    d.colliderVertices = {{0, 0, 0}, {1, 1, 0}};
    c->spriteDefinitions.push_back(d);
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Runtime runtime(std::make_shared<engine::ManualClock>());
  static auto collection = Collection();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto t = engine::Template::Parse(text, "fuzz", engine::AssetKind::Template);
  if (!t) return 0;
  engine::GameObject* go = t->Instantiate();
  if (!go) return 0;
  for (varnos::SpriteTileMap* map : go->GetComponentsInChildren<varnos::SpriteTileMap>(true)) {
    // Stored sizes of any size are cut to what a map can need by the build itself.
    map->spriteCollection = collection;
    map->Build();
    // Keep the work per input bounded: the mask of a huge map is many quads.
    if (map->width > 256 || map->height > 256) continue;
    for (int i = 0; i < 8; ++i) {
      int x = i * 7 - 3, y = i * 5 - 2;
      map->SetTile(x, y, i % 5 - 1, i % 4 - 1);
      map->GetTile(x, y, i % 5);
      int xPos = 0, yPos = 0;
      varnos::SpriteTileMap::TileXYToCoordinate(x, y, xPos, yPos);
      map->CanWalkable(xPos, yPos);
      std::vector<std::int32_t> list;
      map->CanWalkable(xPos, yPos, list);
      map->SetTileColor(x, y, i % 4, engine::Color::red());
    }
    map->Build();
    auto* maskGo = engine::GameObject::Create("blackMask", map->transform());
    auto* mask = maskGo->AddComponent<varnos::TileMapMask>();
    mask->GenerateMesh(map);
    mask->SetTileOpen(3, 9, true);
    mask->Build();
  }
  engine::Object::DestroyImmediate(go);
  return 0;
}
