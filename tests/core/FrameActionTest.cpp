/*
 * Checks two ways of running code in a later frame: FrameAction, which merges a burst of requests
 * into one run of its handlers, and FramesTimer, whose routine calls back after a wait.
 * FrameAction gets its run from TimerManager, which the root object ticks, while FramesTimer runs
 * as a routine on a component. Frames are stepped by hand at 1/60 s, so frame numbers can be
 * checked exactly.
 */
#include "core/timers/FrameAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/timers/FramesTimer.h"
#include "core/timers/TimerManager.h"
#include "platform/objects/Time.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos {
namespace {

class FrameActionTest : public testing::CoreTest {
 protected:
  void Frame() { world.Step(1.0 / 60); }
};

TEST_F(FrameActionTest, ABurstOfRequestsRunsTheActionsOnceInTheNextFrame) {
  Frame();
  FrameAction action;
  std::vector<std::int32_t> frames;
  action.mianAction.Add([&](FrameAction& a) {
    // The waiting state is cleared before the handlers run, which lets a handler ask for another
    // run.
    EXPECT_FALSE(a.waiting());
    frames.push_back(engine::Time::frameCount());
  });
  action.mianAction.Add([&](FrameAction&) { frames.push_back(-1); });
  for (int i = 0; i < 10; ++i) action.FireAction();
  EXPECT_TRUE(action.waiting());
  Frame();
  Frame();
  // One frame ran before the requests, so the run falls in frame 2. The -1 comes from the second
  // handler, and ten requests gave one run.
  EXPECT_EQ(frames, (std::vector<std::int32_t>{2, -1}));
}

TEST_F(FrameActionTest, WithoutAnActionNothingIsScheduled) {
  FrameAction action;
  action.FireAction();
  EXPECT_FALSE(action.waiting());
  EXPECT_EQ(TimerManager::timerCount(), 0);
}

TEST_F(FrameActionTest, FiringFromTheActionSchedulesExactlyOneMoreRun) {
  FrameAction action;
  int runs = 0;
  action.mianAction.Add([&](FrameAction& a) {
    if (++runs == 1) {
      a.FireAction();
      a.FireAction();
    }
  });
  action.FireAction();
  for (int i = 0; i < 5; ++i) Frame();
  // The two requests made in the first run merge into one more run. That run asks for nothing, so
  // the count stays at 2.
  EXPECT_EQ(runs, 2);
}

TEST_F(FrameActionTest, AnActionGoneBeforeItsFrameIsNotRun) {
  auto action = std::make_unique<FrameAction>();
  int runs = 0;
  action->mianAction.Add([&](FrameAction&) { ++runs; });
  action->FireAction();
  action.reset();
  // Also when it goes during the tick that would run it.
  auto second = std::make_unique<FrameAction>();
  second->mianAction.Add([&](FrameAction&) { ++runs; });
  // Scheduled ahead of the action's own request, so it destroys the action before its turn in the
  // same tick.
  TimerManager::StartFramer(0, TimeMode::Once, [&] { second.reset(); });
  second->FireAction();
  Frame();
  Frame();
  EXPECT_EQ(runs, 0);
}

class Host : public engine::Component {
  ENGINE_COMPONENT(Host, engine::Component)
};

TEST_F(FrameActionTest, FramesTimerCallsBackAfterItsWait) {
  engine::GameObject* go = engine::GameObject::Create("host");
  Host* host = go->AddComponent<Host>();
  Frame();
  std::vector<std::int32_t> called;
  auto timer = std::make_shared<FramesTimer>();
  host->StartRoutine(FramesTimer::Start(timer, nullptr, FramesTimer::MakeWaitForFrames(1),
                                        [&] { called.push_back(engine::Time::frameCount()); }));
  host->StartRoutine(FramesTimer::Start(timer, nullptr, FramesTimer::MakeWaitForFrames(0),
                                        [&] { called.push_back(-engine::Time::frameCount()); }));
  // A wait of zero frames calls back inside StartRoutine, still in frame 1. The minus sign tells
  // this callback from the one that waits a frame.
  EXPECT_EQ(called, (std::vector<std::int32_t>{-1}));
  host->StartRoutine(
      FramesTimer::Start(timer, host, FramesTimer::Wait{}, [&] { called.push_back(100); }));
  host->StartRoutine(
      FramesTimer::Start(timer, host, engine::WaitSeconds{0.05f}, [&] { called.push_back(200); }));
  Frame();
  // The wait of one frame and the empty wait both end in frame 2, in the order in which they were
  // started.
  EXPECT_EQ(called, (std::vector<std::int32_t>{-1, 2, 100}));
  // 0.05 s is three frames of 1/60 s. With the frame above, five have passed, which leaves room
  // for rounding.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(called.back(), 200);
}

TEST_F(FrameActionTest, FramesTimerSkipsTheCallbackWhenStoppedOrItsOwnerIsInactive) {
  engine::GameObject* runnerObject = engine::GameObject::Create("runner");
  Host* runner = runnerObject->AddComponent<Host>();
  engine::GameObject* ownerObject = engine::GameObject::Create("owner");
  Host* disabled = ownerObject->AddComponent<Host>();
  Host* deactivated = engine::GameObject::Create("other")->AddComponent<Host>();
  Host* destroyed = engine::GameObject::Create("doomed")->AddComponent<Host>();
  Frame();
  int calls = 0;
  // The stop flag belongs to the timer object, so the routines of the other cases need a timer of
  // their own.
  auto stopped = std::make_shared<FramesTimer>();
  auto live = std::make_shared<FramesTimer>();
  auto count = [&] { ++calls; };
  runner->StartRoutine(
      FramesTimer::Start(stopped, nullptr, FramesTimer::MakeWaitForFrames(2), count));
  runner->StartRoutine(
      FramesTimer::Start(live, disabled, FramesTimer::MakeWaitForFrames(2), count));
  runner->StartRoutine(
      FramesTimer::Start(live, deactivated, FramesTimer::MakeWaitForFrames(2), count));
  runner->StartRoutine(
      FramesTimer::Start(live, destroyed, FramesTimer::MakeWaitForFrames(2), count));
  // One frame of the two has passed, so the changes below hit routines in the middle of their
  // wait. The runner stays active, so its routines go on and only the flag or the owner's state
  // can hold back the callback.
  Frame();
  stopped->stop = true;
  disabled->SetEnabled(false);
  deactivated->gameObject()->SetActive(false);
  engine::Object::DestroyImmediate(destroyed->gameObject());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace varnos
