// The packed sample content loads through the loader as the launch stage drives it: the
// built-in texts, the language pack and the configuration with its map groups, without a single
// error or warning, and what the rows name (texts, layouts, the rows a layout places) is there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/text/LanguageManager.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "platform/base/Application.h"
#include "tests/data/LogCapture.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

// The integer fields of a row that hold language ids (nameLid, desLID, nameLanID...).
class LanguageIds : public engine::Fields {
 public:
  void Visit(std::string_view name, const engine::FieldRef& field) override {
    bool id = name.ends_with("Lid") || name.ends_with("LID") || name.ends_with("LanID");
    if (id && field.kind == engine::FieldKind::Int32) ids.push_back(*static_cast<int*>(field.ptr));
  }
  std::vector<std::int32_t> ids;
};

class SampleContentLoadTest : public ::testing::Test {
 protected:
  SampleContentLoadTest() {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::Application::SetPersistentDataPath(data.path().string());
    auto* root = engine::GameObject::Create("root");
    assets = root->AddComponent<AssetLoader>();
    assets->useLocalAsset = true;
    assets->Init();
    loader = root->AddComponent<LoaderManager>();
  }
  ~SampleContentLoadTest() override {
    engine::Application::SetPackagedAssetsPath({});
    engine::Application::SetPersistentDataPath({});
  }

  engine::testing::TempFolder data;
  engine::testing::World world;
  testing::LogCapture log;
  AssetLoader* assets = nullptr;
  LoaderManager* loader = nullptr;
};

TEST_F(SampleContentLoadTest, LoadsCompletelyWithoutAnyErrorOrWarning) {
  loader->LoadLoaclLanguage();
  auto language = loader->StartRoutine(loader->DownLoadLanguageResult());
  loader->StartLoadAsset();
  ASSERT_TRUE(engine::testing::RunUntil(
      [&] {
        return loader->configResult != LoaderManager::EResult::Unknown &&
               !world.runtime.routines().IsRunning(language);
      },
      [&] { world.Step(); }));
  EXPECT_TRUE(loader->configComplete);
  EXPECT_TRUE(loader->languageComplete);

  // Every table of the configuration bundle is there with rows, and each text it names.
  std::set<std::int32_t> missingTexts;
  std::size_t tables = 0;
  ForEachTable(ConfigBundleTables{}, [&]<class Table>() {
    using Row = typename Table::RowType;
    std::vector<std::shared_ptr<const Row>> rows;
    if constexpr (std::is_same_v<Row, MapData> || std::is_same_v<Row, PropertyNameData>) {
      rows = loader->GetAllStringConfigData<Row>().value_or(rows);
    } else {
      rows = loader->GetAllConfigData<Row>().value_or(rows);
    }
    EXPECT_FALSE(rows.empty()) << Table::kTableName;
    tables += rows.empty() ? 0 : 1;
    for (const auto& row : rows) {
      LanguageIds ids;
      const_cast<Row&>(*row).Reflect(ids);
      for (std::int32_t id : ids.ids)
        if (id != 0 && !loader->GetConfigData<GameLanguageData>(id)) missingTexts.insert(id);
    }
  });
  EXPECT_EQ(tables, 72u);
  EXPECT_TRUE(missingTexts.empty()) << "first missing text id: " << *missingTexts.begin();

  // The texts the launch screens show before the pack, and the named lists.
  EXPECT_TRUE(loader->GetConfigData<GameNoticeData>(900000));
  EXPECT_TRUE(loader->GetConfigData<GameNoticeData>(900004));
  EXPECT_TRUE(loader->GetConfigData<LoadingTipsData>(1));
  EXPECT_EQ(LanguageManager::Instance().GetLanguage(10), "确定");
  EXPECT_EQ(LanguageManager::Instance().GetQualityName(1), "白色");
  EXPECT_EQ(LanguageManager::Instance().GetEquipQualityName(2), "绿色装备");

  // Each map has its layout, and what a layout places is configured.
  auto maps = loader->GetAllStringConfigData<MapData>();
  ASSERT_TRUE(maps);
  for (const auto& map : *maps) {
    SCOPED_TRACE(map->scene);
    std::shared_ptr<const TileMapTable> layout;
    loader->GetTileMapTable(map->scene, [&](const auto& t) { layout = t; });
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->initTiles.empty());
    for (const TileData& tile : layout->tileDatas) {
      if (tile.sceneObjType == SceneObjType::Mob) {
        EXPECT_TRUE(loader->GetConfigData<MobData>(tile.relevanceID)) << tile.relevanceID;
      }
      if (tile.sceneObjType == SceneObjType::NPC) {
        EXPECT_TRUE(loader->GetConfigData<NpcData>(tile.relevanceID)) << tile.relevanceID;
      }
      if (tile.sceneObjType == SceneObjType::Portal) {
        auto portal = loader->GetConfigData<PortalData>(tile.relevanceID);
        ASSERT_TRUE(portal) << tile.relevanceID;
        EXPECT_TRUE(loader->GetStringConfigData<MapData>(portal->sceneName));
      }
      // Actors have no tile sprite; every tile's sprite is a configured resource.
      if (tile.spriteId >= 0) {
        EXPECT_TRUE(loader->GetConfigData<ResourcesData>((tile.spriteId & 0xFFFFFF) + 1));
      }
    }
  }
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
  EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
}

}  // namespace
}  // namespace varnos
