// The ability level-up window drawn by the SDL back end over state the test sets up, compared
// with its golden (VARNOS_UPDATE_GOLDENS=1 rewrites it). Skipped where no display can be had.
#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityLevelWindow.h"
#include "core/MainGame.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/PartnerInfo.h"
#include "platform/objects/Time.h"
#include "tests/abilities/AbilityLevelRows.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// Stands in for the root object's loop: timers and tweens before every other object updates.
class AbilityGoldenFrameDriver : public engine::Component {
  ENGINE_COMPONENT(AbilityGoldenFrameDriver, engine::Component)
 protected:
  void Update() override {
    MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    TimerManager::Tick();
    Curve::Tick();
  }
};

class AbilityLevelGoldenTest : public engine::testing::GoldenTest, public ItemIds {
 protected:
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
    loop->AddComponent<AbilityGoldenFrameDriver>();
    LoaderManager* loader = loop->AddComponent<LoaderManager>();
    TableLoad load{loader};
    world->runtime.SetRootObject(loop);
    LanguageManager::Instance().SetSource(&texts);
    LoadItemRows(load, texts.texts, itemRows);
    AbilityLevelRows rows;
    load.Load<AbilityTable>(rows.abilities);
    load.Load<AbilityRankTable>(rows.ranks);
    for (auto& [id, text] : rows.texts) texts.texts[id] = text;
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

  FakeTexts texts;
  std::vector<BagItemData> itemRows;
  std::unique_ptr<TeamManager> team;
  std::unique_ptr<BagManager> bag;
};

TEST_F(AbilityLevelGoldenTest, AHealOneMaterialShortOfItsNextLevel) {
  Message::MsgMgr::Instance().ProcessMsg("sLoadItem 1," + std::to_string(kMat) + ",2,0,0,0");
  auto ayla = team->GetPartner(kAyla);
  auto heal = AbilityInfo::NewAbilityInfo(kAyla * 100 + 1, AbilityLevelRows::kHeal, 1, ayla.get());
  ayla->AddAbilityInfo(heal);
  ASSERT_NE(
      UIManager::Instance()->OpenWindowByParamList<AbilityLevelWindow>(MyWindow::ParamList{heal}),
      nullptr);
  world->Steps(60);
  Capture();
  EXPECT_GT(sdl->trianglesDrawn(), 0);
  Compare("ability_level_window");
}

}  // namespace
}  // namespace varnos::testing
