/*
 * Loads levels, upgrade stages and one bomb recipe into the tables, then drives three windows over
 * that recipe. A test teaches the team the recipe, opens a window on it and taps a button, and the
 * labels, the request sent and whether the window is still open show the outcome. Item and level
 * changes reach the team through dispatched server messages, so a tap by itself changes neither.
 * The tables must be loaded before the recipe is learned, which the fixture's constructor
 * guarantees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utils.h"
#include "features/items/CombinLevelWindow.h"
#include "features/items/CombinUpWindow.h"
#include "features/items/CombinWindow.h"
#include "features/items/FormulaSuccessWindow.h"
#include "tests/features/items/ItemWindowsTestSupport.h"

namespace varnos::testing {
namespace {

// The level-up, upgrade and grant windows over the fixture's bomb recipe (stage 1 ends at level
// 2), whose levels and stages cost iron.
class RecipeWindowsTest : public ItemWindowsTest {
 protected:
  RecipeWindowsTest() {
    std::vector<CombinLevelData> levels;
    for (int lv = 1; lv <= 4; ++lv) {
      CombinLevelData row;
      row.id = 12000 + lv;
      row.intParam = 30 * lv;
      // Description and cost come from different rows: a level 1 recipe shows row 2's 60 and 3,
      // but pays row 1's need of 2 pieces.
      row.rangeParam = lv + 1;
      row.needItem = std::to_string(kMat) + "," + std::to_string(lv + 1);
      levels.push_back(row);
    }
    Load<CombinLevelTable>(levels);
    std::vector<CombinUpData> stages;
    // The ids have to match upIDs below; stage 21 ends at level 2, 22 at 3 and 23 at 4.
    for (auto [id, top] : {std::pair{21, 2}, std::pair{22, 3}, std::pair{23, 4}}) {
      CombinUpData row;
      row.id = id;
      row.maxLevel = top;
      row.desLid = 3022;
      row.intParam = 1;
      row.needItem = std::to_string(kFragment) + ",4";
      stages.push_back(row);
    }
    Load<CombinUpTable>(stages);
    CombinData bomb;
    bomb.id = 1;
    bomb.levelIDs = 12;
    bomb.upIDs = "21,22,23";
    bomb.targetItem = kBomb;
    bomb.combinType = static_cast<std::int32_t>(CombinType::zhizuo);
    Load<CombinTable>({bomb});
  }
  std::shared_ptr<CombinInfo> Learn(std::int32_t level, std::int32_t up) {
    team->OpenCombin(MsgCombin{1, level, up, 0, 0, 0, 0}, true);
    return team->GetCombinInfo(1);
  }
  // Open may return null, so callers assert on the result before using it.
  template <class W>
  W* OpenStep(const std::shared_ptr<CombinInfo>& recipe) {
    W* w = Open<W>({recipe});
    Run(0.1);
    return w;
  }
  void TapButton(MyWindow* w) { TapOn(w->transform()->Find("Body/Do")); }
};

TEST_F(RecipeWindowsTest, LevelUpAsksForItsMaterialsAndClosesAtTheStagesTop) {
  auto recipe = Learn(1, 1);
  auto* w = OpenStep<CombinLevelWindow>(recipe);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mLabLevel->text(), "1");
  EXPECT_EQ(w->mLabNextLevel->text(), "2");
  EXPECT_EQ(w->mLabDes->text(), "Deals 60 in 3.");  // the next level's numbers
  ASSERT_EQ(w->matCells().size(), 1u);
  EXPECT_EQ(w->matCells()[0]->mLabNum->text(), "2/0");
  TapButton(w);
  // Holding 0 of the 2 needed gives exactly one toast.
  EXPECT_EQ(toasts.ids(), std::vector<std::int32_t>{12});

  // Two pieces are exactly the need, so this also covers the boundary.
  Dispatch("sItem " + ItemRecord(80, kMat, 2));
  TapButton(w);
  EXPECT_EQ(Requests(1).back(), "cCombinLevel 1");
  // The request alone leaves the window open; only the answer closes it.
  EXPECT_TRUE(w->hasOpen());
  // Level 2 is the top of stage 1: the answer redraws and closes the window.
  Dispatch("sCombinLevel 1 2");
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(w->mLabLevel->text(), "2");
}

TEST_F(RecipeWindowsTest, TheCraftingWindowsLevelButtonOpensTheStepThatFits) {
  auto* crafting =
      dynamic_cast<CombinWindow*>(ui()->OpenWindowByName("CombinWindow", std::nullopt, false));
  ASSERT_NE(crafting, nullptr);
  // Level 2 is already the top of stage 1, so the button has to lead to the upgrade and not to
  // another level.
  Learn(2, 1);
  Run(0.3);
  crafting->OnClickCombinInfo(team->GetCombinInfo(1).get());
  ASSERT_TRUE(crafting->mBtnLevel->gameObject()->activeInHierarchy());
  TapOn(crafting->mBtnLevel->transform());
  Run(0.1);
  auto* up = ui()->FindWindow<CombinUpWindow>();
  ASSERT_NE(up, nullptr);
  ASSERT_TRUE(up->hasOpen());
  EXPECT_EQ(up->mLabLevel->text(), "2");
  EXPECT_EQ(up->mLabNextLevel->text(), "3");
  EXPECT_EQ(up->mLabDes->text(), "Throws 1 more");
  EXPECT_EQ(up->matCells()[0]->mLabNum->text(), "4/0");
  Dispatch("sItem " + ItemRecord(81, kFragment, 4));
  TapButton(up);
  EXPECT_EQ(Requests(1).back(), "cCombinUp 1");
  // Unlike the level-up window, this one closes on sending, with no answer dispatched.
  EXPECT_FALSE(up->hasOpen());
  EXPECT_EQ(ui()->FindWindow<CombinLevelWindow>(), nullptr);
}

TEST_F(RecipeWindowsTest, AGrantedRecipeRisesIntoView) {
  auto recipe = Learn(1, 1);
  // Drains the sounds recorded so far, so the later comparison sees only those of the grant.
  TakeSounds();
  auto* w = Open<FormulaSuccessWindow>({recipe});
  ASSERT_NE(w, nullptr);
  Run(0.5);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"lingwupeifang"});
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionY(w->mTrRoot.get()), 60.f);
  EXPECT_NE(w->mLabName->text().find("Fire bomb"), std::string::npos);
  EXPECT_EQ(w->mSprIcon->spriteName(), "icon_bomb");
  TapOn(w->mTrRoot.get());
  EXPECT_FALSE(w->hasOpen());
}

}  // namespace
}  // namespace varnos::testing
