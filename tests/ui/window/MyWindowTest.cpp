/*
 * Drives one window through the WindowWorld fixture and checks its panel depths, its open states
 * and hooks over time, and its typed parameter access. A test typically defines a template by
 * name, creates or opens a window from it, steps the world and then compares depths, states or the
 * hook log. TakeLog returns the log and empties it, so a bare call drops earlier entries before
 * the part under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/WidgetPanel.h"
#include "tests/ui/window/WindowTestSupport.h"

namespace varnos::testing {
namespace {

using ::testing::ElementsAre;

class MyWindowTest : public WindowWorld {};

// Reads the depths in the order the window lists its panels and does not sort them, so comparing
// the result also checks that order.
std::vector<int> PanelDepths(const MyWindow* w) {
  std::vector<int> out;
  for (const auto& [key, panel] : w->mListOrderPanel) out.push_back(panel->depth());
  return out;
}

TEST_F(MyWindowTest, PanelsKeepTemplateOrderAndRenumberFromTheBaseDepth) {
  struct Case {
    const char* name;
    std::vector<int> template_;
    bool lock;
    int write;
    std::vector<int> after;
  };
  // Spread and Shuffled hold the same depths in a different order and both end at 7, 8, 9: the
  // written depth goes to the lowest panel and the gaps of 0, 2, 5 close up to steps of one.
  // Locked gets the same write and must keep its depths.
  const std::vector<Case> cases = {
      {"Spread", {0, 2, 5}, false, 7, {7, 8, 9}},
      {"Shuffled", {5, 0, 2}, false, 7, {7, 8, 9}},
      {"Locked", {0, 2, 5}, true, 7, {0, 2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Define(c.name, Spec().Flags(c.lock ? "\"lockDepth\": true" : "").Panels(c.template_));
    MyWindow* w = ui()->CreateWindow(c.name);
    ASSERT_NE(w, nullptr);
    // The list must be ascending before any depth is written, so {5, 0, 2} already has to read 0,
    // 2, 5.
    std::vector<int> sorted = c.template_;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(PanelDepths(w), sorted);
    w->SetDepth(c.write);
    EXPECT_EQ(PanelDepths(w), c.after);
    EXPECT_EQ(w->depth(), c.after.front());
    EXPECT_EQ(w->maxDepth(), c.after.back());
  }
}

TEST_F(MyWindowTest, WindowWithoutPanelsReadsZeroAndIgnoresWrites) {
  Define("Bare", Spec().Panels({}));
  MyWindow* w = Open("Bare");
  ASSERT_NE(w, nullptr);
  // There is no panel to carry the values, so 12 must neither fail nor be remembered, and the
  // window still counts as opened.
  w->SetDepth(12);
  w->SetAlpha(1);
  EXPECT_EQ(w->depth(), 0);
  EXPECT_EQ(w->maxDepth(), 0);
  EXPECT_EQ(w->openState, GuiOpenState::Opened);
}

TEST_F(MyWindowTest, ReSortPanelAdoptsNewPanelsByDepthFromTheUnchangedBase) {
  Define("Sorted", Spec().Panels({0, 4}));
  MyWindow* w = ui()->CreateWindow("Sorted");
  w->SetDepth(10);  // 10, 11
  w->ReSortPanel();
  EXPECT_THAT(PanelDepths(w), ElementsAre(10, 11));  // nothing new: unchanged

  engine::GameObject* added = engine::GameObject::Create("Added", w->transform());
  added->AddComponent<engine::WidgetPanel>()->SetDepth(3);  // between the template's 0 and 4
  // The new panel is placed by its 3 against the template depths 0 and 4; against the current 10
  // and 11 it would come first. Numbering runs again from 10, so the old second panel moves from
  // 11 to 12.
  w->ReSortPanel();
  ASSERT_EQ(w->mListOrderPanel.size(), 3u);
  EXPECT_EQ(w->mListOrderPanel[1].second.get(), added->GetComponent<engine::WidgetPanel>());
  EXPECT_THAT(PanelDepths(w), ElementsAre(10, 11, 12));
}

TEST_F(MyWindowTest, FirstOpenSplitsItsHooksOverTwoFramesAndLaterOpensRunAtOnce) {
  Define("Hooks");
  TakeLog();
  world.Step();
  int f0 = frame();
  TestWindow* w = Open("Hooks");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->panelAlpha(), 0.0f);  // invisible until the next frame
  world.Step();
  int f1 = frame();
  EXPECT_EQ(w->panelAlpha(), 1.0f);
  auto s = [](const char* hook, int f) {
    return std::string("Hooks ") + hook + " " + std::to_string(f);
  };
  // The frame number in each entry proves the split: three hooks run inside the opening call, two
  // only in the step that also makes the panel visible.
  EXPECT_THAT(TakeLog(), ElementsAre(s("OnInitWindow", f0), s("OnOpenAnimComplete", f0),
                                     s("OnRegisterEvent", f0), s("OnOperateRelatedWindow", f1),
                                     s("OnOpenWindow", f1)));

  Close("Hooks");
  EXPECT_THAT(TakeLog(), ElementsAre(s("OnUnRegisterEvent", f1), s("OnCloseWindow", f1),
                                     s("OnCloseAnimComplete", f1)));
  Open("Hooks");
  // Without OnInitWindow, and with the events registered last, whereas the first open registers
  // them before OnOpenWindow.
  EXPECT_THAT(TakeLog(), ElementsAre(s("OnOpenAnimComplete", f1), s("OnOperateRelatedWindow", f1),
                                     s("OnOpenWindow", f1), s("OnRegisterEvent", f1)));
  EXPECT_FALSE(w->IsFirstOpen());

  // Opened again while open: no animation, hooks again, the registration kept.
  Open("Hooks");
  EXPECT_THAT(TakeLog(), ElementsAre(s("OnOperateRelatedWindow", f1), s("OnOpenWindow", f1)));
  EXPECT_TRUE(w->hasRegisterEvent());
}

TEST_F(MyWindowTest, RestoringOpenSkipsTheAnimationAndTheRelatedWindows) {
  Define("Restored", Spec().Tweens(0.5f, 0));
  TestWindow* w = Open("Restored");
  // Lets the second half of the first open run, so that its hooks do not mix with those of the
  // restoring open.
  world.Step();
  Close("Restored");
  TakeLog();
  // A normal open with this 0.5 s tween would stay in Opening; the restoring one has to reach
  // Opened within the call.
  w->OpenWindow(true);
  EXPECT_EQ(w->openState, GuiOpenState::Opened);
  EXPECT_TRUE(w->isRecovery());
  int f = frame();
  EXPECT_THAT(TakeLog(), ElementsAre("Restored OnOpenWindow " + std::to_string(f),
                                     "Restored OnRegisterEvent " + std::to_string(f)));
}

TEST_F(MyWindowTest, OpenAndCloseStatesFollowTheAnimations) {
  struct Case {
    const char* name;
    float open, close;
  };
  for (const Case& c : {Case{"Still", 0, 0}, Case{"Animated", 0.5f, 0.25f}}) {
    SCOPED_TRACE(c.name);
    Define(c.name, Spec().Tweens(c.open, c.close));
    TestWindow* w = Open(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->hasOpen());
    EXPECT_EQ(w->openState, c.open > 0 ? GuiOpenState::Opening : GuiOpenState::Opened);
    world.Steps(40);  // 0.67 s
    EXPECT_EQ(w->openState, GuiOpenState::Opened);

    Close(c.name);
    EXPECT_FALSE(w->hasOpen());
    EXPECT_EQ(w->openState, c.close > 0 ? GuiOpenState::Closeing : GuiOpenState::Closed);
    // A closed window stays active and is moved away to kClosedZ instead, at once, even while the
    // closing animation still runs.
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->transform()->localPosition().z, MyWindow::kClosedZ);
    world.Steps(40);
    EXPECT_EQ(w->openState, GuiOpenState::Closed);

    // Reopening reuses the object and brings it back to the origin.
    EXPECT_EQ(Open(c.name), w);
    EXPECT_EQ(w->transform()->localPosition().z, 0.0f);
    Close(c.name);
  }
}

TEST_F(MyWindowTest, OnUpdateRunsOnlyWhileOpen) {
  Define("Ticking");
  TestWindow* w = Open("Ticking");
  world.Steps(3);
  EXPECT_EQ(w->updates, 3);
  Close("Ticking");
  world.Steps(3);
  EXPECT_EQ(w->updates, 3);
}

TEST_F(MyWindowTest, ParamReadsOnlyValuesOfTheAskedType) {
  // A value of another type (index 1) and an index past the end (2) both give null, so a caller
  // has to test the pointer before reading.
  MyWindow::ParamList params{7, std::string("x")};
  ASSERT_NE(MyWindow::Param<int>(params, 0), nullptr);
  EXPECT_EQ(*MyWindow::Param<int>(params, 0), 7);
  EXPECT_EQ(MyWindow::Param<int>(params, 1), nullptr);
  EXPECT_EQ(MyWindow::Param<int>(params, 2), nullptr);
}

}  // namespace
}  // namespace varnos::testing
