/*
 * Runs the dark plot and the voice-over frame by frame and checks what is on screen, when each
 * window closes and how often its callback has run. Both are opened by name with a parameter list
 * of the text and an optional callback. Timings are checked between two bounds, one run ending
 * just before the expected change and one just after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/guide/DarkPlotWindow.h"
#include "features/guide/VoiceoverWindow.h"
#include "platform/objects/Time.h"
#include "platform/ui/TextLabel.h"
#include "tests/features/guide/GuideTestSupport.h"

namespace varnos::testing {
namespace {

class StoryWindowsTest : public GuideTest {
 protected:
  MyWindow* OpenByName(const char* name, UIManager::ParamList list) {
    MyWindow* w = ui()->OpenWindowByName(name, std::move(list), false);
    EXPECT_NE(w, nullptr);
    return w;
  }
  std::function<void()> Count() {
    // The function holds the fixture's address, so it must not be called after the test has ended.
    return [this] { ++callbacks; };
  }
  int callbacks = 0;
};

TEST_F(StoryWindowsTest, TheDarkPlotTypesOneCharacterPerTickOfRealTimeThenFadesAndCallsBack) {
  // The second pass slows game time to a quarter but must meet the same limits, which shows that
  // the typing runs on real time.
  for (float scale : {1.0f, 0.25f}) {
    SCOPED_TRACE(scale);
    callbacks = 0;
    engine::Time::SetTimeScale(scale);
    auto* w = static_cast<DarkPlotWindow*>(
        OpenByName("DarkPlotWindow", {std::string("0123456789"), Count()}));
    std::vector<std::string> states;
    world.Step();
    // One frame has already been stepped, so the clock starts at 1/60 s.
    double typedFor = 1.0 / 60;
    states.push_back(w->mLabInfo->text());
    // The ten-second cap ends the loop if the typing never does.
    while (w->typing() && typedFor < 10) {
      world.Step();
      typedFor += 1.0 / 60;
      const std::string& now = w->mLabInfo->text();
      if (states.empty() || states.back() != now) states.push_back(now);
    }
    // From the empty text to the whole one, one character at a time; the fade-out starts one
    // tick after the whole text, a little over 2.2 s of real time whatever the time scale.
    ASSERT_EQ(states.size(), 11u);
    EXPECT_EQ(states.front(), "");
    EXPECT_EQ(states.back(), "0123456789");
    EXPECT_GT(typedFor, 2.2);
    EXPECT_LT(typedFor, 2.7);
    // The scale is global, so it is put back before the fade is timed. The callback must come
    // between 0.9 and 1.1 s from here.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(callbacks, 0);
    Run(0.9);
    EXPECT_EQ(callbacks, 0);
    Run(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(w->hasOpen());
  }
}

TEST_F(StoryWindowsTest, ADarkPlotWithoutACallbackClosesAndTypesWholeCharacters) {
  auto* w = static_cast<DarkPlotWindow*>(OpenByName("DarkPlotWindow", {std::string("夜深了")}));
  std::vector<std::string> states;
  for (int i = 0; i < 60 * 4 && w->hasOpen(); ++i) {
    world.Step();
    if (states.empty() || states.back() != w->mLabInfo->text())
      states.push_back(w->mLabInfo->text());
  }
  // Each of these characters takes three bytes in UTF-8, so typing byte by byte would show broken
  // states in between.
  EXPECT_EQ(states, (std::vector<std::string>{"", "夜", "夜深", "夜深了"}));
  Run(1.2);
  EXPECT_FALSE(w->hasOpen());
}

TEST_F(StoryWindowsTest, VoiceOverLinesStartApartLastSevenSecondsAndTheCallbackRunsOnEveryClose) {
  auto* w = static_cast<VoiceoverWindow*>(
      OpenByName("VoiceoverWindow", {std::string("first&&second\r\n&third&"), Count()}));
  world.Step();
  EXPECT_EQ(w->lines(), (std::vector<std::string>{"first", "second", "third"}));
  ASSERT_EQ(w->onScreen().size(), 1u);
  Run(0.65);
  EXPECT_EQ(w->onScreen().size(), 1u);
  Run(0.1);
  EXPECT_EQ(w->onScreen().size(), 2u);
  Run(0.7);
  EXPECT_EQ(w->onScreen().size(), 3u);
  EXPECT_EQ(w->onScreen()[1]->nameLab->text(), "second");
  // The first line rises from -100 and is gone after 7 s; the window closes after the last.
  EXPECT_GT(w->onScreen()[0]->nameLab->transform()->localPosition().y, -100);
  // The third line starts at about 1.4 s and lasts 7 s, so the end is due near 8.4 s. This run
  // stops about 0.2 s short of it and the next one passes it.
  Run(8.4 - 1.5 - 0.2);
  EXPECT_TRUE(w->hasOpen());
  EXPECT_EQ(callbacks, 0);
  Run(0.4);
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(w->madeLines(), 3u);

  // Skipped at once: the callback still runs; the line objects are reused.
  OpenByName("VoiceoverWindow", {std::string("again&and again"), Count()});
  Run(1);
  // After one second both lines have started, so the skip cuts them off in the middle. The window
  // object is the one from the first opening.
  w->OnClickSkip();
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(w->madeLines(), 3u);
}

}  // namespace
}  // namespace varnos::testing
