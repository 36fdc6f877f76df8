// The three sample maps as the map stage meets them: each scene holds its camera, its tile map
// and its minimap; the layout's tiles drawn from the generated collection build meshes, joined
// tiles join, walls block, the traps and bombs it lays are armed by items, and the fog mask
// covers the map with its material and atlas, all without an error or a warning in the log.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GridMap.h"
#include "core/TileMapLayer.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemSubType.h"
#include "platform/base/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/SceneManager.h"
#include "platform/render/Texture2D.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/data/LogCapture.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "world/objects/SceneObj.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/tilemap/TileMapMask.h"
#include "world/views/FollowCamera.h"

namespace varnos {
namespace {

using GM = Korbane::GridMap;

class SampleMapsTest : public ::testing::Test {
 protected:
  SampleMapsTest() {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::Application::SetPersistentDataPath(data.path().string());
    root = engine::GameObject::Create("root");
    root->DontDestroyOnLoad();
    auto* assets = root->AddComponent<AssetLoader>();
    assets->useLocalAsset = true;
    assets->Init();
    loader = root->AddComponent<LoaderManager>();
  }
  ~SampleMapsTest() override {
    engine::Application::SetPackagedAssetsPath({});
    engine::Application::SetPersistentDataPath({});
  }

  engine::testing::TempFolder data;
  engine::testing::World world;
  testing::LogCapture log;
  engine::GameObject* root = nullptr;
  LoaderManager* loader = nullptr;
};

SpriteTileMap* MapNamed(const char* name) {
  for (engine::GameObject* go : engine::Runtime::Require().roots())
    if (go->name() == name) return go->GetComponent<SpriteTileMap>();
  return nullptr;
}

// A trap or bomb laid by the layout takes its rounds and harm from the item of its sprite's
// resource row, which must make that kind and have a recipe.
void ExpectArmedByItsResource(const TileData& t) {
  SCOPED_TRACE("the object at " + std::to_string(t.x()) + "," + std::to_string(t.y()));
  LoaderManager* loader = LoaderManager::Instance();
  auto resource =
      loader->GetConfigData<ResourcesData>((t.spriteId & SceneObj::kSpriteIndexMask) + 1);
  ASSERT_NE(resource, nullptr);
  auto item = loader->GetConfigData<BagItemData>(resource->itemID);
  ASSERT_NE(item, nullptr) << "ResourcesData " << resource->id << " names item "
                           << resource->itemID;
  EXPECT_EQ(GameUtils::GetSceneObjType(static_cast<ItemSubType>(item->itemType)), t.sceneObjType)
      << "BagItemData " << item->id;
  EXPECT_NE(loader->GetConfigData<CombinData>(item->matID), nullptr) << "BagItemData " << item->id;
}

TEST_F(SampleMapsTest, EachMapSceneBuildsItsLayoutWithoutAnErrorLogged) {
  loader->StartLoadAsset();
  ASSERT_TRUE(engine::testing::RunUntil(
      [&] { return loader->configResult != LoaderManager::EResult::Unknown; },
      [&] { world.Step(); }));
  auto maps = loader->GetAllStringConfigData<MapData>();
  ASSERT_TRUE(maps);
  std::set<std::string> names;
  for (const auto& map : *maps) {
    SCOPED_TRACE(map->scene);
    names.insert(map->scene);
    auto load = engine::SceneManager::LoadSceneAsync(map->scene);
    ASSERT_TRUE(engine::testing::RunUntil([&] { return load->isDone(); }, [&] { world.Step(); }));
    ASSERT_EQ(load->error(), "");
    SpriteTileMap* tileMap = MapNamed("TileMap");
    SpriteTileMap* minMap = MapNamed("MinMap");
    ASSERT_NE(tileMap, nullptr);
    ASSERT_NE(minMap, nullptr);
    ASSERT_NE(FollowCamera::Instance(), nullptr);
    std::shared_ptr<const TileMapTable> layout;
    loader->GetTileMapTable(map->scene, [&](const auto& t) { layout = t; });
    ASSERT_TRUE(layout);

    for (SpriteTileMap* m : {tileMap, minMap}) {
      ASSERT_TRUE(m->spriteCollection);
      EXPECT_EQ(m->width, layout->width);
      EXPECT_EQ(m->height, layout->height);
      for (int l = 0; l < 4; ++l) EXPECT_EQ(m->GetLayerIndex(static_cast<TileMapLayer>(l)), l);
    }
    // What a layout places at the start stands on its cells, as the map's tile objects draw it.
    int drawn = 0;
    std::vector<std::pair<int, int>> walls, joined;
    for (std::int32_t key : layout->initTiles) {
      const TileData* t = layout->GetTileData(key);
      ASSERT_NE(t, nullptr) << key;
      if (t->spriteId < 0) continue;
      const auto* def = tileMap->spriteCollection->Definition(t->spriteId & 0xFFFFFF);
      ASSERT_NE(def, nullptr) << t->spriteId;
      // A portal is stepped onto: a ground object on the surface layer, not an occupant.
      const int layer = t->sceneObjType == SceneObjType::Portal
                            ? 2
                            : GameUtils::GetSceneObjLayer(t->sceneObjType);
      EXPECT_EQ(t->layer(), layer) << key;
      int x = 0, y = 0;
      SpriteTileMap::CoordinationToTileXY(t->x(), t->y(), x, y);
      tileMap->SetTile(x, y, tileMap->GetLayerIndex(static_cast<TileMapLayer>(t->layer())),
                       t->spriteId);
      ++drawn;
      if (t->sceneObjType == SceneObjType::Trap || t->sceneObjType == SceneObjType::Bomb)
        ExpectArmedByItsResource(*t);
      if (!GameSpriteDefinition::Of(*def).canWalkable) walls.emplace_back(t->x(), t->y());
      if (GameSpriteDefinition::Of(*def).metafile) joined.emplace_back(t->x(), t->y());
    }
    tileMap->Build();
    minMap->Build();
    EXPECT_GT(drawn, 0);
    EXPECT_FALSE(walls.empty());
    EXPECT_FALSE(joined.empty());
    std::size_t vertices = 0;
    for (const SpriteTileLayer& l : tileMap->layers)
      for (const TileMapChunk& c : l.chunks) vertices += c.mesh ? c.mesh->vertices().size() : 0;
    EXPECT_GE(vertices, static_cast<std::size_t>(4 * drawn));
    for (auto [x, y] : walls) EXPECT_FALSE(tileMap->CanWalkable(x, y)) << x << "," << y;
    EXPECT_TRUE(tileMap->CanWalkable(layout->startX, layout->startY));
    // Joined tiles keep corner keys on the floor layer.
    const SpriteTileLayer& floor = tileMap->layers[1];
    ASSERT_EQ(floor.tileSplicingSprite.size(), 1u);
    EXPECT_GE(floor.tileSplicingSprite[0].splicingUVs.size(), joined.size());

    // The exploration mask, as the map manager makes it.
    auto* maskGo = engine::GameObject::Create("blackMask", tileMap->transform());
    auto* mask = maskGo->AddComponent<TileMapMask>();
    mask->SetMatName("WarMaterial");
    mask->GenerateMesh(tileMap);
    mask->SetHighLayer(CanvasWeight::Weight1);
    std::size_t quads = 0;
    for (const auto& c : mask->warchunk) quads += c->tileMeshs.size();
    EXPECT_EQ(quads, static_cast<std::size_t>((layout->width + 6) * (layout->height + 10)));
    mask->SetTileOpen(layout->startX, layout->startY + 5, true);
    mask->Build();
    auto material = mask->warchunk[0]->renderer->sharedMaterial();
    ASSERT_TRUE(material);
    auto atlas = std::dynamic_pointer_cast<const engine::Texture2D>(material->mainTexture());
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width(), atlas->height());
  }
  EXPECT_EQ(names,
            (std::set<std::string>{"Scene1", "Scene2", "Dungeon1", "Challenge1", "GloryWar1"}));
  EXPECT_EQ(log.Of(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_EQ(log.Of(engine::LogType::Warning), std::vector<std::string>{});
}

}  // namespace
}  // namespace varnos
