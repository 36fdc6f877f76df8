// The item tips and the quick bar drawn by the SDL back end over state the test sets up, compared
// with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be
// had.
#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "features/items/BagWindow.h"
#include "features/items/CombinWindow.h"
#include "features/items/ItemTipsWindow.h"
#include "features/items/QuickBarWindow.h"
#include "platform/objects/Time.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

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

class ItemGoldenTest : public engine::testing::GoldenTest, public ItemIds {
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
    std::vector<BagItemData> rows;
    LoadItemRows(load, texts.texts, rows);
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
  LoaderManager* loader = nullptr;
  std::unique_ptr<TeamManager> team;
  std::unique_ptr<BagManager> bag;
};

TEST_F(ItemGoldenTest, ItemTipsComparingAPieceWithTheOneWorn) {
  Dispatch("sLoadEquip 40*" + std::to_string(kSword) + "*0*0*8*10*1,80;2,10;3,5*2,6*0*1*1,13,1*0|" +
           "42*" + std::to_string(kGoldSword) + "*" + std::to_string(kAyla) +
           "*0*10*10*1,50;2,20*0*0*5*1,13,1;2*2,0,0");
  UIManager::Instance()->OpenWindowByParamList<ItemTipsWindow>(MyWindow::ParamList{
      std::shared_ptr<ItemInfo>(bag->FindEquip(40)), TipsFrom::partner, team->GetPartner(kAyla)});
  Shows("item_tips");
}

TEST_F(ItemGoldenTest, QuickBarWithItsBagPageOpen) {
  std::string items =
      "sLoadItem 1," + std::to_string(kBomb) + ",3,0,0,0|2," + std::to_string(kBlood) + ",1,0,0,0";
  for (int i = 3; i < 12; ++i)
    items += "|" + std::to_string(i) + "," + std::to_string(kBomb) + ",2,0,0,0";
  Dispatch(items);
  Dispatch("sLoadQuickBar 1,1;2,2");
  auto* bar = UIManager::Instance()->OpenWindow<QuickBarWindow>();
  ASSERT_NE(bar, nullptr);
  world->Step();
  bar->ChangeOpen();
  Shows("quick_bar");
}

TEST_F(ItemGoldenTest, BagWindowCollectingPiecesToBreak) {
  for (auto [id, text] : std::initializer_list<std::pair<std::int32_t, const char*>>{
           {4, "Break|Take out|OK|Close"}, {5, "Bag"}, {115, "To break"}})
    texts.texts[id] = text;
  GameUtils::Init();
  Dispatch("sLoadItem 1," + std::to_string(kMat) + ",12,0,0,0|2," + std::to_string(kBomb) +
           ",3,0,0,0|3," + std::to_string(kRune) + ",1,0,0,0|4," + std::to_string(kDrawing) +
           ",1,0,0,0");
  Dispatch("sLoadEquip 40*" + std::to_string(kSword) + "*0*0*0*10*1,80*0*0*1*0*0|41*" +
           std::to_string(kGoldSword) + "*0*0*10*10*1,50*0*1*5*0*0|42*" + std::to_string(kSword) +
           "*0*0*10*10*1,50*0*0*1*0*0");
  team->set_gold(12345);
  auto* w = UIManager::Instance()->OpenWindowByParamList<BagWindow>(
      MyWindow::ParamList{BagWndTab::bagToFenJie});
  ASSERT_NE(w, nullptr);
  world->Steps(30);
  for (std::int64_t id : {40, 3}) {
    for (const auto& line : w->bagLines())
      if (line->item->id == id) {
        w->OnClickBagItem(line.get(), line->count());
        break;
      }
  }
  Shows("bag_window");
}

TEST_F(ItemGoldenTest, CraftingWindowWithARecipeChosen) {
  for (auto [id, text] :
       std::initializer_list<std::pair<std::int32_t, const char*>>{{37, "All"}, {158, "Level"}})
    texts.texts[id] = text;
  Dispatch("sLoadItem 1," + std::to_string(kMat) + ",3,0,0,0");
  CombinData bomb;
  bomb.id = 1;
  bomb.levelIDs = 12;
  bomb.upIDs = "21,22,23";
  bomb.targetItem = kBomb;
  bomb.combinType = 1;
  bomb.needItem = "10,5;15,1";
  bomb.makeAddExp = 1;
  CombinData drawing = bomb;
  drawing.id = 2;
  drawing.targetItem = kDrawing;
  drawing.groupID = 4;
  drawing.order = 1;
  TableLoad{loader}.Load<CombinTable>({bomb, drawing});
  team->OpenCombin(MsgCombin{1, 2, 2, 1, 0, 0, 0}, true);
  team->OpenCombin(MsgCombin{2, 1, 1, 0, 0, 0, 0}, true);
  ASSERT_NE(UIManager::Instance()->OpenWindowByName("CombinWindow", std::nullopt, false), nullptr);
  Shows("crafting_window");
}

}  // namespace
}  // namespace varnos::testing
