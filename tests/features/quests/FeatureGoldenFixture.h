#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/text/LanguageManager.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "tests/platform/sdl/GoldenImage.h"

namespace varnos::testing {

// A feature window drawn by the SDL back end over rows, texts and a registered team state the
// test sets up itself; requests go nowhere.
class FeatureGoldenFixture : public engine::testing::GoldenTest {
 protected:
  template <class Table>
  void Load(std::vector<typename Table::RowType> rows) {
    using Row = typename Table::RowType;
    auto table = std::make_shared<Table>();
    table->itemList = std::move(rows);
    if constexpr (RowWithInit<Row>)
      loader->LoadIntConfig<Table>(table, &Row::id, LoaderManager::kInit);
    else
      loader->LoadIntConfig<Table>(table, &Row::id);
  }
  // Item rows drawn with the sample item atlas.
  static BagItemData Item(std::int32_t id, const char* icon, std::int32_t quality) {
    BagItemData row;
    row.id = id;
    row.icon = icon;
    row.quality = quality;
    row.itemType = static_cast<std::int32_t>(ItemSubType::Mat);
    return row;
  }

  void SetUp() override {
    GoldenTest::SetUp();
    if (IsSkipped()) return;
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<ItemGoldenFrameDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world->runtime.SetRootObject(loop);
    LanguageManager::Instance().SetSource(&texts);
    GameParamData::Instance = std::make_shared<GameParamData>();
    GameUtils::Init();
    GameDataManager::NewManager()->InitGameData();
    MsgManager::Instance().InitMsg();
  }

  TeamManager& Team() { return *TeamManager::Instance(); }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // Lets the opening animations end, then draws a frame and compares it.
  void Shows(const std::string& golden) {
    world->Steps(60);
    Capture();
    EXPECT_GT(sdl->trianglesDrawn(), 0);
    Compare(golden);
  }

  FakeTexts texts;
  LoaderManager* loader = nullptr;
};

}  // namespace varnos::testing
