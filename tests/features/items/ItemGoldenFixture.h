#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/MainGame.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "platform/objects/Time.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/platform/sdl/GoldenImage.h"

namespace varnos::testing {

// Stands in for the root object's loop: timers and tweens before every other object updates.
class ItemGoldenFrameDriver : public engine::Component {
  ENGINE_COMPONENT(ItemGoldenFrameDriver, engine::Component)
 protected:
  void Update() override {
    MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    TimerManager::Tick();
    Curve::Tick();
  }
};

// The item fixture's rows, texts, team (Ayla) and bag behind a window drawn by the SDL back end,
// for the golden tests of windows over items.
class ItemGoldenFixture : public engine::testing::GoldenTest, public ItemIds {
 protected:
  // Files rows as the loader does at start-up.
  struct TableLoad {
    LoaderManager* loader;
    template <class Table>
    void Load(std::vector<typename Table::RowType> rows) {
      using Row = typename Table::RowType;
      auto table = std::make_shared<Table>();
      table->itemList = std::move(rows);
      if constexpr (std::is_same_v<Row, PropertyNameData>)
        loader->LoadStringConfig<Table>(table, &Row::property);
      else if constexpr (RowWithInit<Row>)
        loader->LoadIntConfig<Table>(table, &Row::id, LoaderManager::kInit);
      else
        loader->LoadIntConfig<Table>(table, &Row::id);
    }
  };

  void SetUp() override {
    GoldenTest::SetUp();
    if (IsSkipped()) return;
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<ItemGoldenFrameDriver>();
    loader = loop->AddComponent<LoaderManager>();
    TableLoad load{loader};
    world->runtime.SetRootObject(loop);
    LanguageManager::Instance().SetSource(&texts);
    LoadItemRows(load, texts.texts, itemRows);
    GameUtils::Init();
    ItemsFeature::Install();
    MsgManager::Instance().InitMsg();
    team = std::make_unique<TeamManager>();
    team->Init();
    MsgPartner ayla;
    ayla.id = kAyla;
    ayla.configID = 1;
    ayla.formation = 1;
    team->AddPartner(ayla);
    bag = std::make_unique<BagManager>();
    bag->Init();
  }
  void TearDown() override {
    bag.reset();
    team.reset();
    GoldenTest::TearDown();
  }

  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // Lets the opening animations end, then draws a frame and compares it.
  void Shows(const std::string& golden) {
    world->Steps(60);
    Capture();
    EXPECT_GT(sdl->trianglesDrawn(), 0);
    Compare(golden);
  }

  FakeTexts texts;
  std::vector<BagItemData> itemRows;
  LoaderManager* loader = nullptr;
  std::unique_ptr<TeamManager> team;
  std::unique_ptr<BagManager> bag;
};

}  // namespace varnos::testing
