/*
 * Queues notices through GameNotice::ShowNotcie, steps the simulated world by hand and reads what
 * NoticeWindow then shows. A notice of type 0 becomes one of several stacked lines, while one of
 * type 1 takes the single pop label. Both kinds wait in a queue of their own and are taken from it
 * as frames pass, so a test has to step the world before it can look at text, places or alpha.
 * Finished lines go to a pool, and the window closes once nothing is left to show.
 */
#include "ui/notice/NoticeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/Transform.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TextLabel.h"
#include "tests/ui/notice/NoticeTestSupport.h"

namespace varnos::testing {
namespace {

class NoticeWindowTest : public NoticeWorld {
 protected:
  // The first argument of ShowNotcie picks a record by id and the second fills {0}: ShowNotcie(1,
  // {3}) reads "toast 3".
  NoticeWindowTest() {
    LoadNotices(R"({"itemList": [{"id": 1, "type": 0, "info": "toast {0}"},
                                 {"id": 2, "type": 1, "info": "pop {0}"}]})");
  }
  NoticeWindow* wnd() { return Find<NoticeWindow>(); }
  // The texts of the lines on screen, newest first.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& l : wnd()->showingNotice()) out.push_back(l->mLabInfo->text());
    return out;
  }
  // Same order as Lines(), so the position in the result is the index that LineY takes.
  std::vector<float> LineYs() {
    std::vector<float> out;
    for (const auto& l : wnd()->showingNotice()) out.push_back(l->transform()->localPosition().y);
    return out;
  }
  engine::Transform* pop() { return wnd()->mTrPop.get(); }
  float PopAlpha() { return wnd()->mLabPopInfo->alpha(); }
};

// The cases fit index * (bkHeight / 2 + 40) with an integer half: 61 at index 2 gives 2 * (30 +
// 40) = 140, and 33 at index 1 gives 16 + 40 = 56.
TEST_F(NoticeWindowTest, LinePlacesFollowTheirBackgroundHeights) {
  struct Case {
    int index, bkHeight, y;
  };
  for (const Case& c : {Case{0, 60, 0}, Case{1, 60, 70}, Case{4, 60, 280}, Case{2, 61, 140},
                        Case{3, 0, 120}, Case{1, 33, 56}})
    EXPECT_EQ(NoticeWindow::LineY(c.index, c.bkHeight), c.y) << c.index << " " << c.bkHeight;
}

TEST_F(NoticeWindowTest, TwelveToastsLeaveElevenThatStartMoreThanAQuarterSecondApart) {
  for (int i = 0; i < 12; ++i) GameNotice::ShowNotcie(1, {i});
  ASSERT_TRUE(IsOpen<NoticeWindow>());
  // The twelfth toast pushes out the oldest waiting one, so "toast 0" is gone before any frame has
  // run.
  EXPECT_EQ(wnd()->waitingNotice().size(), 11u);
  EXPECT_EQ(wnd()->waitingNotice().front().mStrInfo, "toast 1");

  // Frames of 0.1 s: a new line on every third frame.
  std::vector<int> shownAfter;
  for (int frame = 0; frame < 7; ++frame) {
    world.Step(0.1);
    shownAfter.push_back(static_cast<int>(11 - wnd()->waitingNotice().size()));
  }
  // After a start, two frames make 0.2 s, short of the quarter second, and the third makes 0.3 s:
  // lines start on frames 1, 4 and 7.
  EXPECT_EQ(shownAfter, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"toast 3", "toast 2", "toast 1"}));
  // The template's backgrounds are 60 high: newest at 0, older ones above.
  EXPECT_EQ(LineYs(), (std::vector<float>{0, 70, 140}));
}

TEST_F(NoticeWindowTest, ASixthToastTakesTheOldestLineWithoutItsEnd) {
  for (int i = 1; i <= 6; ++i) GameNotice::ShowNotcie(1, {i});
  // Each step of 0.26 s is just past the quarter second, so each frame starts one line.
  for (int frame = 0; frame < 5; ++frame) world.Step(0.26);
  ASSERT_EQ(Lines().size(), 5u);
  EXPECT_EQ(LineYs(), (std::vector<float>{0, 70, 140, 210, 280}));
  NoticeNodeUI* oldest = wnd()->showingNotice().back().get();

  // The first line is now 5 * 0.26 = 1.3 s old, still inside its 1.5 s fade, so it has to be taken
  // over while on screen.
  world.Step(0.26);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"toast 6", "toast 5", "toast 4", "toast 3", "toast 2"}));
  EXPECT_EQ(wnd()->showingNotice().front().get(), oldest);
  EXPECT_EQ(LineYs(), (std::vector<float>{0, 70, 140, 210, 280}));
  // Past the end of the first line's own fade: no line went back to the pool.
  world.Step(0.26);
  EXPECT_EQ(Lines().size(), 5u);
  EXPECT_EQ(wnd()->poolCount(), 0u);
}

TEST_F(NoticeWindowTest, ALineFadesOverOneAndAHalfSecondsThenTheWindowCloses) {
  GameNotice::ShowNotcie(1, {"a"});
  world.Step();
  ASSERT_EQ(Lines().size(), 1u);
  NoticeNodeUI* line = wnd()->showingNotice().front().get();
  float start = now();
  EXPECT_FLOAT_EQ(line->mLabInfo->alpha(), 1.0f);
  struct Sample {
    double at;
    float alpha;
  };
  // QuadIn from 1 to 0: 1 - (t / 1.5)^2.
  for (Sample s : {Sample{0.375, 0.9375f}, Sample{0.75, 0.75f}, Sample{1.125, 0.4375f}}) {
    while (now() - start < s.at - 1e-4) world.Step();
    // The loop stops on the first frame at or after the sample time. At 1.125 s alpha falls by
    // about 1 a second, so 0.03 allows a frame that lands up to 0.03 s late.
    EXPECT_NEAR(line->mLabInfo->alpha(), s.alpha, 0.03) << s.at;
    EXPECT_NEAR(line->mSprBk->alpha(), s.alpha, 0.03) << s.at;
  }
  // Goes from 1.125 s to about 1.575 s, past the end of the fade.
  Run(0.45);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(line->gameObject()->activeSelf());
  EXPECT_EQ(wnd()->poolCount(), 1u);
  EXPECT_FALSE(wnd()->hasOpen());

  // Reopened, the pooled line serves again.
  GameNotice::ShowNotcie(1, {"b"});
  world.Step();
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(wnd()->showingNotice().front().get(), line);
}

TEST_F(NoticeWindowTest, APopLineHoldsForASecondFadesForFourAndTheNextWaits) {
  GameNotice::ShowNotcie(2, {"one"});
  GameNotice::ShowNotcie(2, {"two"});
  world.Step();
  ASSERT_TRUE(wnd()->isShowPop());
  EXPECT_TRUE(pop()->gameObject()->activeSelf());
  EXPECT_EQ(wnd()->mLabPopInfo->text(), "pop one");
  // There is one pop label, so the second text stays queued until the first has run its 1 + 4 = 5
  // s.
  EXPECT_EQ(wnd()->waitingPop().size(), 1u);
  float start = now();
  struct Sample {
    double at;
    float alpha;
  };
  // Opaque through the delay, then QuadIn over 4 s: 1 - ((t - 1) / 4)^2.
  for (Sample s : {Sample{0.9, 1.0f}, Sample{3.0, 0.75f}, Sample{4.0, 0.4375f}}) {
    while (now() - start < s.at - 1e-4) world.Step();
    EXPECT_NEAR(PopAlpha(), s.alpha, 0.03) << s.at;
    EXPECT_EQ(wnd()->mLabPopInfo->text(), "pop one");
  }
  while (now() - start < 5.1) world.Step();
  // The first is hidden, the second up and opaque.
  EXPECT_TRUE(wnd()->isShowPop());
  EXPECT_EQ(wnd()->mLabPopInfo->text(), "pop two");
  EXPECT_FLOAT_EQ(PopAlpha(), 1.0f);
  EXPECT_TRUE(wnd()->hasOpen());
  // Covers the full 5 s of the second pop; with both queues empty the window then closes.
  Run(5.1);
  EXPECT_FALSE(wnd()->isShowPop());
  EXPECT_FALSE(pop()->gameObject()->activeSelf());
  EXPECT_FALSE(wnd()->hasOpen());
}

TEST_F(NoticeWindowTest, StaysAtItsTemplateDepthAboveOtherWindows) {
  GameNotice::ShowNotcie(1, {"a"});
  NoticeWindow* w = wnd();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->IsLockDepth());
  EXPECT_TRUE(w->guideLayerWnd());
  EXPECT_TRUE(w->IsIndependent());
  EXPECT_EQ(w->depth(), 900);
}

}  // namespace
}  // namespace varnos::testing
