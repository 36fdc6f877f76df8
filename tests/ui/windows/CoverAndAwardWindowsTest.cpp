/*
 * Opens the covering windows and the award window through the window manager and checks their
 * flags, texts and cells. The fixture supplies the language texts and the reward tables, and the
 * tests then drive the windows by parameters, events and button handlers. Windows are closed and
 * opened again within a test, because reopening reuses the same window object and must not show
 * leftovers of the previous use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventGenerator.h"
#include "platform/physics/BoxCollider.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/windows/AwardWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/NumberInputWindow.h"
#include "ui/windows/ProcessWindow.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos::testing {
namespace {

class CoverAndAwardWindowsTest : public WindowsTest {
 protected:
  CoverAndAwardWindowsTest() {
    texts.texts[WaitForLoadingWindow::kWaitText] = "Please wait";
    texts.texts[WaitForLoadingWindow::kVerifyText] = "Checking the purchase";
  }
  // Reward rows 1 (gold and two items) and 2 (one item).
  void LoadRewards() {
    BagItemData potion;
    potion.id = 101;
    potion.icon = "potion";
    BagItemData gem;
    gem.id = 102;
    gem.icon = "gem";
    Load<BagItemTable>({potion, gem});
    RewardItemData three;
    three.id = 5;
    // Pairs of item and count, separated by semicolons: two of item 101 and one of item 102.
    // Reward 1 reaches this row through itemIds "5", so it fills three cells: the gold and the two
    // items.
    three.itemId = "101,2;102,1";
    RewardItemData one;
    one.id = 6;
    one.itemId = "102,4";
    Load<RewardItemTable>({three, one});
    RewardData first;
    first.id = 1;
    first.gold = 3;
    first.itemIds = "5";
    RewardData second;
    second.id = 2;
    second.itemIds = "6";
    Load<RewardTable>({first, second});
  }
  // Counts active cells rather than the list's size, because cells left over from a larger reward
  // stay in the list, hidden.
  static int Shown(AwardWindow* w) {
    int n = 0;
    for (const auto& cell : w->mListFinalItemUI)
      if (cell && cell->gameObject()->activeSelf()) ++n;
    return n;
  }
};

TEST_F(CoverAndAwardWindowsTest, EachWindowSetsItsFlags) {
  struct Case {
    const char* name;
    // A function, so that each window opens inside the loop under its own trace name.
    std::function<MyWindow*()> open;
    bool guideLayer;
    bool lockDepth;
    bool independent;
  };
  const Case cases[] = {
      {"LoadingWindow", [this] { return Open<LoadingWindow>(); }, true, false, true},
      {"WaitForLoadingWindow", [this] { return Open<WaitForLoadingWindow>(); }, true, true, true},
      {"ProcessWindow", [this] { return Open<ProcessWindow>({5.0f}); }, false, false, true},
      {"AwardWindow", [this] { return Open<AwardWindow>({1}); }, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyWindow* w = c.open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->guideLayerWnd(), c.guideLayer);
    EXPECT_EQ(w->IsLockDepth(), c.lockDepth);
    EXPECT_EQ(w->IsIndependent(), c.independent);
  }
}

TEST_F(CoverAndAwardWindowsTest, WaitCoverBlocksUnlessToldAndFollowsThePurchaseCheck) {
  WaitForLoadingWindow* w = Open<WaitForLoadingWindow>({false});
  world.Step();
  EXPECT_FALSE(w->mBoxCollider->enabled());
  EXPECT_EQ(w->mLabInfo->text(), "Please wait");
  EventGenerator::FireEvent(GeneratorType::VerifyPruchaseOnServer);
  EXPECT_EQ(w->mLabInfo->text(), "Checking the purchase");

  ui()->CloseWindow(w);
  // A closed cover no longer listens.
  EventGenerator::FireEvent(GeneratorType::VerifyPruchaseOnServer);
  // A marker that is neither of the window's own texts, so any write by a handler still listening
  // would be noticed.
  w->mLabInfo->SetText("untouched");
  EventGenerator::FireEvent(GeneratorType::VerifyPruchaseOnServer);
  EXPECT_EQ(w->mLabInfo->text(), "untouched");

  // Reopened without parameters it blocks again and starts from the waiting text.
  Open<WaitForLoadingWindow>();
  world.Step();
  // The earlier false must not carry over. The old pointer is used on purpose: the reopened window
  // is the same object.
  EXPECT_TRUE(w->mBoxCollider->enabled());
  EXPECT_EQ(w->mLabInfo->text(), "Please wait");
  EventGenerator::FireEvent(GeneratorType::VerifyPruchaseOnServer);
  EXPECT_EQ(w->mLabInfo->text(), "Checking the purchase");
}

TEST_F(CoverAndAwardWindowsTest, AwardWindowFillsItsGridAndReusesTheCells) {
  LoadRewards();
  AwardWindow* w = Open<AwardWindow>({1});
  world.Step();
  // One gold cell and two item cells.
  ASSERT_EQ(Shown(w), 3);
  FinalItemUI* first = w->mListFinalItemUI[0].get();
  EXPECT_EQ(first->transform()->parent(), w->mGrid->transform());
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1.0f);

  w->OnClickClose();
  EXPECT_FALSE(w->hasOpen());
  // The close button is silent.
  EXPECT_TRUE(TakeSounds().empty());

  Open<AwardWindow>({2});
  world.Step();
  EXPECT_EQ(Shown(w), 1);
  // Two of the three cells are hidden, not destroyed, and the first is filled anew: it now shows
  // item 102 with a count of 4.
  EXPECT_EQ(w->mListFinalItemUI.size(), 3u);
  EXPECT_EQ(w->mListFinalItemUI[0].get(), first);
  EXPECT_EQ(first->mInfo->count(), 4);
  // Checked before the missing reward is opened, so that the single error counted at the end can
  // only come from that.
  EXPECT_TRUE(world.errors.empty());

  // A reward without a row shows no cells, with one error line.
  ui()->CloseWindow(w);
  Open<AwardWindow>({999});
  world.Step();
  EXPECT_EQ(w->rewardInfo(), nullptr);
  EXPECT_EQ(Shown(w), 0);
  EXPECT_EQ(world.errors.size(), 1u);
}

}  // namespace
}  // namespace varnos::testing
