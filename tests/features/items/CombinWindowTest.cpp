#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventListener.h"
#include "features/items/CombinWindow.h"
#include "features/items/MatItemUI.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {
namespace {

// The crafting window over its template with recipes of its own: on the making page the bomb
// (group 3, five iron), the drawing (group 1, one iron) and the sword (group 3, equipment,
// fifty exchange points), in that order; on the forging page one recipe.
class CombinWindowTest : public ItemWindowsTest {
 protected:
  CombinWindowTest() {
    auto recipe = [](std::int32_t id, std::int32_t target, CombinType type, std::int32_t group,
                     std::int32_t order, const char* need) {
      CombinData row;
      row.id = id;
      row.levelIDs = 12;
      row.upIDs = "21,22,23";
      row.targetItem = target;
      row.combinType = static_cast<std::int32_t>(type);
      row.groupID = group;
      row.order = order;
      row.needItem = need;
      row.makeAddExp = 1;
      return row;
    };
    CombinData sword = recipe(33, kSword, CombinType::zhizuo, 3, 3, "10,2");
    sword.exchangePoint = 50;
    // Listed out of order: the window sorts by `order`.
    Load<CombinTable>({sword, recipe(32, kDrawing, CombinType::zhizuo, 1, 2, "10,1"),
                       recipe(31, kBomb, CombinType::zhizuo, 3, 1, "10,5"),
                       recipe(34, kMat, CombinType::dazao, 0, 1, "")});
    CombinGroupData first;
    first.id = 1;
    first.nameLid = 901;
    Load<CombinGroupTable>({first});
    for (auto [id, text] : std::initializer_list<std::pair<std::int32_t, const char*>>{
             {37, "All"}, {158, "Level"}, {159, "Points"}, {901, "Tools"}})
      texts.texts[id] = text;
    for (std::int32_t id : {31, 32, 34}) team->OpenCombin(MsgCombin{id, 1, 1, 2, 0, 0, 0}, true);
    team->OpenCombin(MsgCombin{33, 1, 1, 0, 40, 0, 0}, true);
    listener.RegisterEvent(GeneratorType::CombinChange,
                           On([this](const EventArgs*) { ++pageChanges; }));
  }

  CombinWindow* OpenCrafting() {
    auto* w =
        dynamic_cast<CombinWindow*>(ui()->OpenWindowByName("CombinWindow", std::nullopt, false));
    EXPECT_NE(w, nullptr);
    Run(0.5);  // the list makes its cells over a few frames
    return w;
  }
  static std::vector<std::int32_t> Listed(const CombinWindow& w) {
    std::vector<std::int32_t> out;
    for (const void* d : w.mScrollView->dataList())
      if (d) out.push_back(static_cast<const CombinInfo*>(d)->configID());
    return out;
  }
  std::vector<std::string> Tabs(const CombinWindow& w) {
    std::vector<std::string> out;
    for (const auto& tab : w.groupTabs())
      if (tab->tr->gameObject()->activeSelf()) out.push_back(tab->mLabName->text());
    return out;
  }
  void TapRecipe(CombinWindow& w, std::int32_t id) {
    engine::Transform* cell = w.GetCombinTr(id);
    ASSERT_NE(cell, nullptr) << id;
    TapOn(cell);
  }

  EventListener listener;
  int pageChanges = 0;
};

TEST_F(CombinWindowTest, GroupsTabsAndTheChosenRecipe) {
  CombinWindow* w = OpenCrafting();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Tabs(*w), (std::vector<std::string>{"All", "3", "Tools"}));
  EXPECT_EQ(Listed(*w), (std::vector<std::int32_t>{31, 32, 33}));
  EXPECT_EQ(w->mScrollView->dataList().size(), 20u);  // five whole rows of four at least
  ASSERT_NE(w->chosen(), nullptr);
  EXPECT_EQ(w->chosen()->configID(), 31);
  EXPECT_TRUE(w->mTrSelect->gameObject()->activeSelf());
  EXPECT_EQ(w->mLabLevelName->text(), "Level");

  // The group of the drawing: the bomb stays chosen though it is no longer listed.
  TapOn(w->groupTabs()[2]->tr.get());
  EXPECT_EQ(Listed(*w), std::vector<std::int32_t>{32});
  EXPECT_EQ(w->chosen()->configID(), 31);
  TapOn(w->groupTabs()[0]->tr.get());
  TapRecipe(*w, 33);
  EXPECT_EQ(w->chosen()->configID(), 33);
  EXPECT_EQ(w->mLabLevelName->text(), "Points");
  EXPECT_EQ(w->mLabLevel->text(), "40/50");
  EXPECT_FALSE(w->mBtnCombinMore->gameObject()->activeSelf());
  EXPECT_TRUE(w->mBtnExchange->gameObject()->activeSelf());
  EXPECT_FALSE(w->mTrMakeLevel->gameObject()->activeSelf());

  // The page shown fires nothing; another page does, and keeps the chosen recipe.
  TapOn(w->GetBtnPageTr(CombinType::zhizuo));
  EXPECT_EQ(pageChanges, 0);
  TapOn(w->GetBtnPageTr(CombinType::dazao));
  EXPECT_EQ(pageChanges, 1);
  EXPECT_EQ(w->GetCombinType(), CombinType::dazao);
  EXPECT_EQ(Listed(*w), std::vector<std::int32_t>{34});
  EXPECT_EQ(w->chosen()->configID(), 33);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->GetBtnPageTr(CombinType::dazao)), 26.f);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionX(w->GetBtnPageTr(CombinType::zhizuo)), 0.f);
}

TEST_F(CombinWindowTest, MaterialsDecideWhatIsSent) {
  Dispatch("sLoadItem " + ItemRecord(70, kMat, 3));
  CombinWindow* w = OpenCrafting();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->matCells().empty());
  const MatItemUI* cell = w->matCells()[0].get();
  EXPECT_EQ(cell->mLabNum->text(), "5/3");
  EXPECT_EQ(cell->mLabNum->color(), engine::Color::red());
  w->OnClickCombin();
  w->OnClickCombinMore();
  EXPECT_EQ(toasts.ids(), (std::vector<std::int32_t>{12, 12}));

  // One set of materials is enough for thirty; the count redraws with the bag.
  Dispatch("sItem " + ItemRecord(71, kMat, 12000));
  EXPECT_EQ(cell->mLabNum->text(), "5/12k");
  EXPECT_EQ(cell->mLabNum->color(), engine::Color::white());
  w->OnClickCombinMore();
  w->OnClickCombin();
  EXPECT_EQ(Requests(2), (std::vector<std::string>{"cCombin 31 30", "cCombin 31 1"}));

  // Exchange points short: notice 123 with the item's name, nothing sent.
  TapRecipe(*w, 33);
  toasts.shown.clear();
  w->OnClickExchange();
  ASSERT_EQ(toasts.shown.size(), 1u);
  EXPECT_EQ(toasts.shown[0].id, 123);
  EXPECT_EQ(toasts.shown[0].params, std::vector<std::string>{"Sword"});
  team->GetCombinInfo(33)->makeExp = 50;
  w->OnClickExchange();
  EXPECT_EQ(Requests(3).back(), "cCombinExchange 33");
}

}  // namespace
}  // namespace varnos::testing
