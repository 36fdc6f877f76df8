/*
 * Drives the guide manager tick by tick over rows loaded by each test and checks what it shows,
 * reports and remembers. ReSetGuide stands for a map start: it picks the active groups from the
 * finished list, the prerequisites and the scene, so the tests set these up before calling it.
 * After that, ticks evaluate the groups, show a step, and test whether it is finished or has to
 * close. A finished group goes to the server as cFinishGuide and into the finished list, while a
 * step that merely closes leaves no trace in either and can return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/guide/GuideCombinDuanZaoClick.h"
#include "features/guide/GuideCombinLevelClick.h"
#include "features/guide/GuideCombinSelectClick.h"
#include "features/guide/GuideMobAttack.h"
#include "features/guide/GuideNormalClick.h"
#include "features/guide/GuideNpcTalk.h"
#include "features/guide/GuidePutItemClick.h"
#include "features/guide/GuideResourcesOpen.h"
#include "features/guide/GuideWalkClick.h"
#include "features/guide/UseAttackItemClick.h"
#include "platform/objects/Time.h"
#include "tests/features/guide/GuideTestSupport.h"

namespace varnos::testing {
namespace {

// Counts the entries that contain the part anywhere, so a test can prove that an error was logged
// once and not again on a later pass.
long Logged(const std::vector<std::string>& errors, const std::string& part) {
  return std::count_if(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

TEST_F(GuideTest, TheEvaluationRunsOnTheSecondTickAndAFinishedStepLeadsToTheNextAndTheFollowUp) {
  Load<GuideTable>({ClickStep(1), ClickStep(2), ClickStep(3)});
  // Group 10 runs steps 1 to 2 and names 11 as its follow-up; group 11 holds only step 3 and has
  // 10 as its prerequisite.
  Load<GuideGroupTable>({Group(10, 1, 2, 0, 11), Group(11, 3, 3, 10)});
  texts.texts[9101] = "tap the title";
  OpenSample();
  guide->ReSetGuide();
  EXPECT_EQ(ActiveGroups(), std::vector<std::int32_t>{10});  // 11 waits for 10

  Tick();
  EXPECT_EQ(ShownStep(), 0);
  Tick();
  EXPECT_EQ(ShownStep(), 1);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_NE(Overlay()->guideEffect(), nullptr);

  // The tap is only noted by the step; the manager acts on it at its next evaluation, which is why
  // the step is still shown one tick later.
  TapTitle();
  Tick();
  EXPECT_EQ(ShownStep(), 1);
  Tick();  // finished: the group moves on to step 2, shown two ticks later
  // Between two steps of a group nothing is shown: the group already holds step 2, but nowGuide
  // stays null until an evaluation shows it.
  EXPECT_EQ(guide->nowGuide(), nullptr);
  ASSERT_NE(guide->FindGuideInfo(10), nullptr);
  EXPECT_EQ(guide->FindGuideInfo(10)->guide->condigID(), 2);
  Tick(2);
  EXPECT_EQ(ShownStep(), 2);

  TapTitle();
  Tick(2);  // the group's end: reported, finished, its follow-up active regardless of frontid
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cFinishGuide 10"});
  EXPECT_TRUE(guide->HasFinishGuide(10));
  EXPECT_EQ(ActiveGroups(), std::vector<std::int32_t>{11});
  Tick(2);
  EXPECT_EQ(ShownStep(), 3);
  EXPECT_FALSE(guide->ShowOperationGuidance());
}

TEST_F(GuideTest, AClickElsewhereDoesNotFinishTheStep) {
  Load<GuideTable>({ClickStep(1)});
  Load<GuideGroupTable>({Group(10, 1, 1)});
  SampleWindow* w = OpenSample();
  guide->ReSetGuide();
  Tick(2);
  ASSERT_EQ(ShownStep(), 1);
  // Taps the frame, or the window's root if the frame is not found; neither is the step's target.
  TapOn(w->transform()->Find("Content/Frame") ? w->transform()->Find("Content/Frame")
                                              : w->transform());
  // Four ticks are twice what a finished step needs to move on, so a wrongly accepted tap would
  // show up here.
  Tick(4);
  EXPECT_EQ(ShownStep(), 1);
  EXPECT_FALSE(static_cast<GuideNormalClick*>(guide->nowGuide()->guide.get())->hasClick());
}

TEST_F(GuideTest, AShownStepClosesOnItsRealTimeOutOrWhenItCanCloseAndComesBackAtTheNextMapStart) {
  struct Case {
    const char* name;
    float cdTime;
    bool closeWindow;
    double wait;
    bool closed;
  };
  // The limits lie close around the 5 second time-out: 4.9 must keep the step and 5.05 must close
  // it. A cdTime of 0 means no time-out, even after 30 seconds.
  const Case cases[] = {
      {"no time-out", 0, false, 30, false},
      {"before the time-out", 5, false, 4.9, false},
      {"at the time-out", 5, false, 5.05, true},
      {"the window closes", 0, true, 0.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh manager keeps one case's groups out of the next. The assignment destroys the old one
    // before Init runs on the new one.
    guide = std::make_unique<GuideManager>();
    guide->Init();
    Load<GuideTable>({ClickStep(1, c.cdTime)});
    Load<GuideGroupTable>({Group(10, 1, 1)});
    OpenSample();
    guide->ReSetGuide();
    Tick(2);
    ASSERT_EQ(ShownStep(), 1);
    Tick();  // the counter runs out to -1: close tests from the next tick
    // Game time scaled down leaves the real time-out as it is.
    engine::Time::SetTimeScale(0.1f);
    if (c.closeWindow) ui()->CloseWindow<SampleWindow>();
    Run(c.wait);
    // The time scale is global, so it is put back before the ticks. No ASSERT stands between the
    // two calls, as its early return would leave 0.1 behind.
    engine::Time::SetTimeScale(1);
    // A window's close asks for a re-check: two ticks to the evaluation, one to run out, then
    // the close test.
    Tick(4);
    // Closing takes the group out of the active ones without finishing it, so the ReSetGuide below
    // can bring it back.
    EXPECT_EQ(guide->FindGuideInfo(10) == nullptr, c.closed);
    EXPECT_FALSE(guide->HasFinishGuide(10));
    if (c.closed) {
      EXPECT_EQ(Overlay(), nullptr);
      OpenSample();
      guide->ReSetGuide();
      Tick(2);
      EXPECT_EQ(ShownStep(), 1);
    }
    ui()->CloseWindow<SampleWindow>();
    Run(0.5);
  }
  // Over all the cases no cFinishGuide was sent: a closed step does not count as done.
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(GuideTest, OnlyTheFirstGroupThatCanShowIsShownInOneEvaluation) {
  Load<GuideTable>({ClickStep(1), ClickStep(2)});
  Load<GuideGroupTable>({Group(10, 1, 1), Group(20, 2, 2)});
  OpenSample();
  guide->ReSetGuide();
  Tick(2);
  EXPECT_EQ(ShownStep(), 1);
  // Group 20 is active and already has its step object; it is only not shown yet.
  EXPECT_FALSE(guide->FindGuideInfo(20)->guide->hasShow());
  // Only the shown step listens for clicks, so a second handler would mean that both steps had
  // been shown.
  EXPECT_EQ(engine::PointerInput::onClick().get().size(), 1u);
  TapTitle();
  Tick(2);  // group 10 ends; group 20 is shown in the next evaluation
  Tick(2);
  EXPECT_EQ(ShownStep(), 2);
}

TEST_F(GuideTest, AMapStartFinishesTheShownStepSoItsHandlersAreNotAddedTwice) {
  Load<GuideTable>({ClickStep(1)});
  Load<GuideGroupTable>({Group(10, 1, 1)});
  OpenSample();
  // Counted before the step is shown, so the checks below do not depend on handlers that others
  // have added.
  const std::size_t before = engine::PointerInput::onClick().get().size();
  guide->ReSetGuide();
  Tick(2);
  ASSERT_EQ(ShownStep(), 1);
  EXPECT_EQ(engine::PointerInput::onClick().get().size(), before + 1);
  guide->ReSetGuide();
  EXPECT_EQ(guide->nowGuide(), nullptr);
  // The group itself survives the map start; only its step is taken down, handler included, until
  // the next evaluation shows it again.
  EXPECT_FALSE(guide->FindGuideInfo(10)->guide->hasShow());
  EXPECT_EQ(engine::PointerInput::onClick().get().size(), before);
  Tick(2);
  EXPECT_EQ(ShownStep(), 1);
  EXPECT_EQ(engine::PointerInput::onClick().get().size(), before + 1);
}

TEST_F(GuideTest, AMapStartReportsLeaveSceneGroupsFiltersByTheSceneAndWaitsForPrerequisites) {
  struct Case {
    const char* name;
    std::vector<GuideGroupData> groups;
    std::vector<std::int32_t> finished;
    std::string firstScene, secondScene;
    std::vector<std::int32_t> activeAfter;
    std::vector<std::string> reported;
  };
  // The first case keeps the same scene name on purpose: the map start itself counts as leaving,
  // not a change of name. In the prerequisite case neither 5 nor 6 has a row; 6 being in the
  // finished list is enough to let group 2 in.
  const Case cases[] = {
      {"a leave-scene group is reported at the next map start",
       {Group(1, 1, 1, 0, 0, 1)},
       {},
       "Town",
       "Town",
       {},
       {"cFinishGuide 1"}},
      {"another scene's group goes, a group of every scene stays",
       {Group(1, 1, 1, 0, 0, 0, "Town"), Group(2, 1, 1)},
       {},
       "Town",
       "Cave",
       {2},
       {}},
      {"the scene's own group comes when its scene is entered",
       {Group(1, 1, 1, 0, 0, 0, "Cave")},
       {},
       "Town",
       "Cave",
       {1},
       {}},
      {"a prerequisite not finished keeps the group out",
       {Group(1, 1, 1, 5), Group(2, 1, 1, 6)},
       {6},
       "Town",
       "Town",
       {2},
       {}},
      {"finished groups never come back", {Group(1, 1, 1)}, {1}, "Town", "Town", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guide = std::make_unique<GuideManager>();
    guide->Init();
    guide->UpdateFinishGuide(c.finished);
    // Messages pile up over the cases, so this case's own reports are those after the first base
    // entries.
    const std::size_t base = server.messages().size();
    Load<GuideTable>({ClickStep(1)});
    Load<GuideGroupTable>(c.groups);
    team->nowSceneName = c.firstScene;
    guide->ReSetGuide();
    team->nowSceneName = c.secondScene;
    guide->ReSetGuide();
    EXPECT_EQ(ActiveGroups(), c.activeAfter);
    EXPECT_EQ(guide->waitFrameCount(), GuideManager::kWaitTicks);
    if (!c.reported.empty()) {
      const std::vector<std::string> all = Requests(base + c.reported.size());
      EXPECT_EQ(
          std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(base), all.end()),
          c.reported);
      // Relies on the reported group being the first in the case's list.
      EXPECT_TRUE(guide->HasFinishGuide(c.groups[0].id));
    }
  }
}

TEST_F(GuideTest, TheFinishedListComesFromTheUserRecordWithoutDuplicates) {
  EXPECT_TRUE(guide->ShowOperationGuidance());
  guide->UpdateFinishGuide(std::nullopt);  // the record's "0"
  EXPECT_TRUE(guide->ShowOperationGuidance());
  // The repeated 3 is dropped and the order of first appearance kept: 3, 4, 3 becomes 3, 4. A
  // later nullopt leaves the list as it is instead of emptying it.
  guide->UpdateFinishGuide(std::vector<std::int32_t>{3, 4, 3});
  EXPECT_EQ(guide->finishGuides(), (std::vector<std::int32_t>{3, 4}));
  guide->UpdateFinishGuide(std::nullopt);
  EXPECT_EQ(guide->finishGuides(), (std::vector<std::int32_t>{3, 4}));
  guide->AddFinishGuide(4);
  guide->AddFinishGuide(7);
  EXPECT_EQ(guide->finishGuides(), (std::vector<std::int32_t>{3, 4, 7}));
}

TEST_F(GuideTest, TheStepFactoryMakesTheKindOfTheRowsType) {
  struct Case {
    std::int32_t type;
    std::function<bool(GuideBase*)> is;
  };
  // The null pointer only carries the type to test for and is not dereferenced. The dynamic_cast
  // would also accept a class derived from T.
  auto of = [](auto* sample) {
    using T = std::remove_pointer_t<decltype(sample)>;
    return [](GuideBase* step) { return dynamic_cast<T*>(step) != nullptr; };
  };
  const Case cases[] = {
      {1, of(static_cast<GuideNormalClick*>(nullptr))},
      {2, of(static_cast<GuideCombinLevelClick*>(nullptr))},
      {3, of(static_cast<GuideCombinSelectClick*>(nullptr))},
      {4, of(static_cast<GuideCombinDuanZaoClick*>(nullptr))},
      {100, of(static_cast<GuideWalkClick*>(nullptr))},
      {101, of(static_cast<GuideNpcTalk*>(nullptr))},
      {102, of(static_cast<GuideMobAttack*>(nullptr))},
      {103, of(static_cast<GuideResourcesOpen*>(nullptr))},
      {104, of(static_cast<GuidePutItemClick*>(nullptr))},
      {105, of(static_cast<UseAttackItemClick*>(nullptr))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GuideData row = ClickStep(1);
    row.type = c.type;
    Load<GuideTable>({row});
    auto step = GuideManager::NewGuide(1);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(c.is(step.get()));
    EXPECT_FALSE(step->hasShow());
  }
  GuideData odd = ClickStep(1);
  // Type 5 belongs to no kind of step, and id 2 below has no row at all; both give null instead of
  // a step.
  odd.type = 5;
  Load<GuideTable>({odd});
  EXPECT_EQ(GuideManager::NewGuide(1), nullptr);
  EXPECT_EQ(GuideManager::NewGuide(2), nullptr);
}

TEST_F(GuideTest, BadRowsAreLoggedOnceAndNeverStopTheGuide) {
  GuideData missing = ClickStep(1, -1);
  missing.uiPath = "Content/Nothing";
  Load<GuideTable>({missing});
  // 20 waits on itself through frontid (20 -> 21 -> 20); 30's first step has no row.
  Load<GuideGroupTable>(
      {Group(10, 1, 1), Group(20, 1, 1, 21), Group(21, 1, 1, 20), Group(30, 9, 9)});
  OpenSample();
  guide->ReSetGuide();
  // The second map start meets the same bad rows again, which is what puts "logged once" to the
  // test.
  guide->ReSetGuide();
  // Group 30 stays active although its first step has no row, whereas the two groups that wait on
  // each other are left out.
  EXPECT_EQ(ActiveGroups(), (std::vector<std::int32_t>{10, 30}));
  EXPECT_EQ(Logged(world.errors, "waits on itself"), 2);  // 20 and 21, once each
  EXPECT_EQ(Logged(world.errors, " 30 can not find 9"), 1);
  Tick(2);
  // The missing target: shown without effect, logged once, closed at the next close test.
  ASSERT_EQ(ShownStep(), 1);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->guideEffect(), nullptr);
  EXPECT_EQ(Logged(world.errors, "guide id = 1 can not path in SampleWindow"), 1);
  EXPECT_EQ(Logged(world.errors, "negative cdTime"), 1);
  // The first tick runs the counter out, the second makes the close test.
  Tick(2);
  EXPECT_EQ(guide->FindGuideInfo(10), nullptr);
  EXPECT_EQ(Logged(world.errors, "guide id = 1 can not path in SampleWindow"), 1);
}

TEST_F(GuideTest, AFollowUpThatLeadsBackIsLoggedAndNotStartedAgain) {
  Load<GuideTable>({ClickStep(1)});
  // Group 10 names itself as its follow-up, the shortest possible cycle. Once finished it must not
  // become active again, or the player would go through it endlessly.
  Load<GuideGroupTable>({Group(10, 1, 1, 0, 10)});
  OpenSample();
  guide->ReSetGuide();
  Tick(2);
  ASSERT_EQ(ShownStep(), 1);
  TapTitle();
  Tick(2);
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cFinishGuide 10"});
  EXPECT_TRUE(ActiveGroups().empty());
  EXPECT_EQ(Logged(world.errors, "a cycle of nextid"), 1);
}

}  // namespace
}  // namespace varnos::testing
