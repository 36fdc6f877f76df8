#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/ITileMap.h"
#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TableReader.h"
#include "data/tables/TextRows.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Random.h"
#include "platform/base/RandomSource.h"
#include "platform/objects/GameObject.h"
#include "render/canvas/ParticlePool.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {

// Ticks tweens and timers each frame, as the root object does.
class AbilityTicker : public engine::Component {
  ENGINE_COMPONENT(AbilityTicker, engine::Component)
 protected:
  void Update() override {
    Curve::Tick();
    TimerManager::Tick();
  }
};

// A plain grid as the current tile map: cell (x, y) lies at world (x, y, 0), each cell a unit
// square around its point.
class GridTileMap : public ITileMap {
 public:
  engine::Vector3 CoordinateToPostion(int xPos, int yPos) const override {
    return {static_cast<float>(xPos), static_cast<float>(yPos), 0};
  }
  bool GetTileAtPosition(const engine::Vector3& p, int& x, int& y) const override {
    Utils::CoordinationToTileXY(static_cast<int>(std::lround(p.x)),
                                static_cast<int>(std::lround(p.y)), x, y);
    return true;
  }
  int GetLayerIndex(TileMapLayer layer) override { return static_cast<int>(layer); }
  int GetLayerSortingOrder(TileMapLayer) override { return 0; }
  int GetLayerSortingOrder(int) const override { return 0; }
};

// Scripted rolls: each word given yields its value from Random(min, max) for any span up to 16,
// 100 or 10000 (min 0); once they are used up a seeded generator takes over.
class ScriptedRandom : public engine::RandomSource {
 public:
  static constexpr std::uint32_t kBase = 90090000;  // a multiple of 1..16, 100 and 10000

  explicit ScriptedRandom(std::deque<std::uint32_t>* rolls) : rolls_(rolls) {}
  void Seed(std::uint64_t seed) override { state_ = seed; }
  std::uint32_t Next() override {
    if (!rolls_->empty()) {
      std::uint32_t v = rolls_->front();
      rolls_->pop_front();
      return kBase + v;
    }
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33);
  }

 private:
  std::deque<std::uint32_t>* rolls_;
  std::uint64_t state_ = 29;
};

// Installs scripted rolls for the test's life.
class ScriptedRolls {
 public:
  ScriptedRolls() { engine::Random::SetSource(std::make_unique<ScriptedRandom>(&rolls)); }
  ~ScriptedRolls() { engine::Random::SetSource(nullptr); }
  void Add(std::initializer_list<std::uint32_t> values) { rolls.insert(rolls.end(), values); }
  std::deque<std::uint32_t> rolls;
};

// How often an effect path was asked of the effect pool.
inline int EffectRequests(const std::string& path) {
  auto* node = ParticlePool::Instance().FindPoolNode(path);
  return node ? node->rate : 0;
}

// The text of a sample table of content/ ("config/configpackage/AbilityTable").
inline std::string SampleText(const std::string& bundlePath) {
  auto path =
      std::filesystem::path(VARNOS_SOURCE_DIR) / "content" / "bundles" / (bundlePath + ".json");
  auto text = engine::File::ReadAll(path);
  EXPECT_TRUE(text.has_value()) << path;
  return text.value_or(std::string());
}

// The sample ability, buff, property and property-name rows and language texts of content/,
// filed in a loader (which must outlive it).
class SampleRows {
 public:
  explicit SampleRows(LoaderManager* loaderManager) : loader(loaderManager) {
    LoadSample<AbilityTable>(&AbilityData::id);
    LoadSample<AbilityRankTable>(&AbilityRankData::id);
    LoadSample<BuffTable>(&BuffData::id);
    LoadSample<PropertyTable>(&PropertyData::id);
    LoadSample<PropertyNameTable>(&PropertyNameData::property);
    LoadSample<ModelTable>(&ModelData::id);
    auto texts = TableReader::Read<GameLanguageTable>(
        SampleText("language/chinese/GameLanguageTable"), "GameLanguageTable",
        TableReader::IndexOf(&GameLanguageData::id));
    loader->LoadLanguage(texts, &GameLanguageData::id);
  }

  // Adds language texts (ids the sample does not use).
  void AddTexts(std::vector<GameLanguageData> rows) {
    auto table = std::make_shared<GameLanguageTable>();
    table->itemList = std::move(rows);
    loader->LoadLanguage(table, &GameLanguageData::id);
  }

  // Files rows under their id, running their Init.
  template <class Table>
  void Load(std::vector<typename Table::RowType> rows) {
    auto table = std::make_shared<Table>();
    table->itemList = std::move(rows);
    loader->LoadIntConfig<Table>(table, &Table::RowType::id, LoaderManager::kInit);
  }

  // Files the sample table of the rows' class again with the extra rows after its own.
  template <class Table, class K>
  void LoadSample(K Table::RowType::*key, std::vector<typename Table::RowType> extra = {}) {
    auto table = TableReader::Read<Table>(
        SampleText("config/configpackage/" + std::string(Table::kTableName)), Table::kTableName,
        TableReader::IndexOf(key));
    ASSERT_TRUE(table) << Table::kTableName;
    for (auto& row : extra) table->itemList.push_back(std::move(row));
    if constexpr (std::is_same_v<K, std::string>) {
      loader->LoadStringConfig<Table>(table, key);
    } else if constexpr (RowWithInit<typename Table::RowType>) {
      loader->LoadIntConfig<Table>(table, key, LoaderManager::kInit);
    } else {
      loader->LoadIntConfig<Table>(table, key);
    }
  }

  LoaderManager* loader = nullptr;
};

// A runtime on a manual clock whose root ticks tweens and timers, a plain grid as its tile map
// and a loader holding the sample rows.
class AbilityWorld : public engine::testing::World {
 public:
  AbilityWorld() {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    Utils::getTileMap = [this] { return static_cast<ITileMap*>(&tileMap); };
    root = engine::GameObject::Create("root");
    root->AddComponent<AbilityTicker>();
    runtime.SetRootObject(root);
    rows.emplace(root->AddComponent<LoaderManager>());
  }

  void AddTexts(std::vector<GameLanguageData> texts) { rows->AddTexts(std::move(texts)); }
  template <class Table, class K>
  void LoadSample(K Table::RowType::*key, std::vector<typename Table::RowType> extra = {}) {
    rows->LoadSample<Table>(key, std::move(extra));
  }

  GridTileMap tileMap;
  engine::GameObject* root = nullptr;
  std::optional<SampleRows> rows;
};

}  // namespace varnos::testing
