/*
 * Opens a timed progress window, advances simulated time with Run and world.Step, and checks how
 * the slider fills, when the window closes and how often its callback runs. OpenBar supplies the
 * duration, name and callback, and the callback reports through counters that live in the test
 * body. Tests that interrupt a bar run on past its planned end, so a late callback would be
 * counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Slider.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/windows/ProcessWindow.h"

namespace varnos::testing {
namespace {

class ProcessWindowTest : public WindowsTest {
 protected:
  // Opens a bar whose completions count into `calls`; `openAtCall` records whether the window
  // was still open when it called back.
  ProcessWindow* OpenBar(float seconds, int& calls, bool* openAtCall = nullptr) {
    // The callback holds `calls` by reference, so the counter must outlive the bar. It looks the
    // window up when it runs, because Open has not yet returned a pointer when the callback is
    // built.
    ProcessWindow::Callback done = [this, &calls, openAtCall] {
      ++calls;
      if (openAtCall) *openAtCall = ui()->FindWindow<ProcessWindow>()->hasOpen();
    };
    return Open<ProcessWindow>({seconds, std::string("Crafting"), done});
  }
  float value(ProcessWindow* w) { return w->mSlider->value(); }
};

TEST_F(ProcessWindowTest, FillsLinearlyThenClosesAndCallsBackOnce) {
  int calls = 0;
  // Starts as true so that the false expected later can only come from the callback.
  bool openAtCall = true;
  ProcessWindow* w = OpenBar(1.0f, calls, &openAtCall);
  world.Step();
  EXPECT_EQ(w->mLabName->text(), "Crafting");
  Run(0.25);
  EXPECT_NEAR(value(w), 0.25f, 0.05f);
  Run(0.25);
  EXPECT_NEAR(value(w), 0.5f, 0.05f);
  EXPECT_EQ(calls, 0);
  // Brings the total to 1.1 s, just past the bar's 1 s.
  Run(0.6);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(openAtCall);
  EXPECT_FALSE(w->hasOpen());
  EXPECT_FLOAT_EQ(value(w), 1.0f);
  Run(2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(world.errors.empty());
}

// Whatever happens to a bar half-way, only the bar of the latest opening completes, once.
TEST_F(ProcessWindowTest, TheBarEndsWithItsWindow) {
  enum class Act { Close, CloseAndReopen, ReopenWhileOpen, Destroy };
  struct Case {
    const char* name;
    Act act;
    int firstCalls;
    int secondCalls;
  };
  const Case cases[] = {
      {"closed early", Act::Close, 0, 0},
      {"closed and reopened", Act::CloseAndReopen, 0, 1},
      {"reopened while open", Act::ReopenWhileOpen, 0, 1},
      {"destroyed", Act::Destroy, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The callbacks refer to these locals, so no bar may outlast its round: 0.7 s and then 1.5 s
    // more outlive the second bar's 1 s.
    int first = 0;
    int second = 0;
    ProcessWindow* w = OpenBar(1.0f, first);
    Run(0.5);
    float halfway = value(w);
    switch (c.act) {
      case Act::Close:
        ui()->CloseWindow(w);
        break;
      case Act::CloseAndReopen:
        ui()->CloseWindow(w);
        world.Step();
        OpenBar(1.0f, second);
        break;
      case Act::ReopenWhileOpen:
        OpenBar(1.0f, second);
        break;
      case Act::Destroy:
        ui()->DistoryWindow<ProcessWindow>();
        break;
    }
    // Past the first bar's end: the second bar must still be filling, its window open.
    Run(0.7);
    // The first bar would now be at about 1.2 s of its 1 s, the second at about 0.7 s.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    // `w` may no longer exist after Destroy, so the window is looked up again and may be null.
    ProcessWindow* now = ui()->FindWindow<ProcessWindow>();
    bool reopened = c.act == Act::CloseAndReopen || c.act == Act::ReopenWhileOpen;
    if (now) {
      EXPECT_EQ(now->hasOpen(), reopened);
      EXPECT_EQ(now->filling(), reopened);
      if (c.act == Act::Close) {
        EXPECT_FLOAT_EQ(value(now), halfway);
      }
    }
    Run(1.5);
    EXPECT_EQ(first, c.firstCalls);
    EXPECT_EQ(second, c.secondCalls);
    if (ProcessWindow* after = ui()->FindWindow<ProcessWindow>()) {
      EXPECT_FALSE(after->hasOpen());
      EXPECT_FALSE(after->filling());
    }
  }
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(ProcessWindowTest, ClosedBeforeItsFirstOpeningHookNeverStarts) {
  int calls = 0;
  // No step runs between opening and closing, and the wait afterwards is five times the bar's
  // length.
  ProcessWindow* w = OpenBar(0.2f, calls);
  ui()->CloseWindow(w);
  Run(1);
  EXPECT_FALSE(w->filling());
  EXPECT_EQ(calls, 0);
}

TEST_F(ProcessWindowTest, MissingArgumentsGiveAnEmptyBarThatStillCloses) {
  ProcessWindow* w = Open<ProcessWindow>({std::string("wrong first")});
  // A bar of no length runs for the tween's own length.
  Run(2);
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(w->mLabName->text(), "");
  EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace varnos::testing
