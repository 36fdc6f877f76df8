/*
 * Checks when coroutines started on a component or on the runtime resume, and what ends them. The
 * fixture's host notes the frame number each time a routine gets past a wait, so a test compares a
 * list of frames. The constructor has already run frame 1, and a routine runs up to its first wait
 * inside StartRoutine, so marks made before a wait usually read 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/objects/Time.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::World;

// Each routine writes the frame numbers at which it resumed.
class Host : public Component {
  ENGINE_COMPONENT(Host, Component)
 public:
  std::vector<int> marks;
  void Mark() { marks.push_back(Time::frameCount()); }
};

// Started in frame 1 with n = 3, it marks 1 at once, 4 after the three frames and 5 after one
// more.
Routine Frames(Host* h, int n) {
  h->Mark();
  co_await WaitFrames{n};
  h->Mark();
  co_await NextFrame{};
  h->Mark();
}

Routine GameSeconds(Host* h, float s) {
  co_await WaitSeconds{s};
  h->Mark();
}

Routine RealSeconds(Host* h, float s) {
  co_await WaitRealSeconds{s};
  h->Mark();
}

Routine Forever(Host* h, bool* cleaned) {
  // The loop below never ends, so this destructor runs only when the suspended coroutine is
  // destroyed, which is how the tests notice that a routine was stopped.
  struct Cleanup {
    bool* flag;
    ~Cleanup() { *flag = true; }
  } c{cleaned};
  for (;;) {
    h->Mark();
    co_await NextFrame{};
  }
}

Routine Failing(Host* h) {
  h->Mark();
  co_await NextFrame{};
  throw std::runtime_error("routine broke");
}

Routine Child(Host* h) {
  co_await WaitFrames{2};
  h->Mark();
}

Routine Parent(Host* h) {
  co_await Child(h);
  h->Mark();
}

Routine InstantChild(Host* h) {
  h->Mark();
  // Needed to make this function a coroutine, since it waits for nothing.
  co_return;
}

Routine ParentOfInstant(Host* h) {
  co_await InstantChild(h);
  h->Mark();
}

// The pointer is taken by value, so the coroutine holds a share of the operation for as long as it
// waits.
Routine WaitsFor(Host* h, std::shared_ptr<AsyncOperation> op) {
  co_await op;
  h->Mark();
}

// The flag is read through a plain pointer while the routine waits, so it has to outlive the
// routine.
Routine Until(Host* h, bool* flag) {
  co_await WaitUntil{[flag] { return *flag; }};
  h->Mark();
}

Routine AtEndOfFrame(Host* h, std::vector<std::string>* log) {
  co_await EndOfFrame{};
  log->push_back("eof");
  h->Mark();
}

class Late : public Component {
  ENGINE_COMPONENT(Late, Component)
 public:
  std::vector<std::string>* log = nullptr;
  void LateUpdate() override {
    if (log) log->push_back("late");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    host = GameObject::Create("host")->AddComponent<Host>();
    world.Step();  // frame 1: the host starts
  }
  World world;
  Host* host;
};

TEST_F(RoutineTest, FrameWaitsResumeOnTheRightFrames) {
  host->StartRoutine(Frames(host, 3));  // started between frames 1 and 2
  world.Steps(6);
  EXPECT_EQ(host->marks, (std::vector<int>{1, 4, 5}));
}

TEST_F(RoutineTest, SecondWaitsFollowGameAndRealTime) {
  Time::SetTimeScale(0.5f);
  host->StartRoutine(GameSeconds(host, 1.0f));
  host->StartRoutine(RealSeconds(host, 1.0f));
  // Each frame adds 0.3 s of real and 0.15 s of game time. The real wait ends after four frames,
  // at frame 5; the game wait needs seven, at frame 8.
  world.Steps(4, 0.3);  // real 1.2 s, game 0.6 s
  EXPECT_EQ(host->marks, (std::vector<int>{5}));
  world.Steps(3, 0.3);  // game 1.05 s at frame 8
  EXPECT_EQ(host->marks, (std::vector<int>{5, 8}));
}

TEST_F(RoutineTest, StoppedWithTheComponentWithoutRunningFurther) {
  bool cleaned = false;
  host->StartRoutine(Forever(host, &cleaned));
  world.Steps(2);
  // Disabling the component destroys its routines at once, and enabling it again does not bring
  // them back, so a new one is started below.
  host->SetEnabled(false);
  EXPECT_TRUE(cleaned);
  world.Steps(2);
  EXPECT_EQ(host->marks, (std::vector<int>{1, 2, 3}));

  host->SetEnabled(true);
  bool cleaned2 = false;
  RoutineId id = host->StartRoutine(Forever(host, &cleaned2));
  EXPECT_TRUE(world.runtime.routines().IsRunning(id));
  Object::Destroy(host->gameObject());
  world.Step();
  EXPECT_TRUE(cleaned2);
  EXPECT_EQ(world.runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, StopRoutineAndInactiveStart) {
  bool cleaned = false;
  RoutineId id = host->StartRoutine(Forever(host, &cleaned));
  host->StopRoutine(id);
  EXPECT_TRUE(cleaned);
  host->SetEnabled(false);
  // An id of 0 means that nothing was started, here because the host is disabled.
  EXPECT_EQ(host->StartRoutine(Frames(host, 1)), 0u);
}

TEST_F(RoutineTest, FailingRoutineStopsAndIsLogged) {
  host->StartRoutine(Failing(host));
  world.Steps(3);
  EXPECT_EQ(host->marks, (std::vector<int>{1}));
  // Three frames but one error: the routine that threw is removed and not resumed again.
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("routine broke"), std::string::npos);
  EXPECT_EQ(world.runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenDone) {
  host->StartRoutine(Parent(host));
  world.Steps(5);
  ASSERT_EQ(host->marks.size(), 2u);
  EXPECT_EQ(host->marks[0], 3);
  // The child ends in frame 3; the parent may go on in that frame or in the next.
  EXPECT_GE(host->marks[1], 3);
  EXPECT_LE(host->marks[1], 4);

  host->marks.clear();
  host->StartRoutine(ParentOfInstant(host));
  int now = Time::frameCount();
  EXPECT_EQ(host->marks, (std::vector<int>{now, now})) << "a child done at once does not pause";
}

TEST_F(RoutineTest, WaitsForOperationsAndConditions) {
  auto op = std::make_shared<AsyncOperation>();
  bool flag = false;
  host->StartRoutine(WaitsFor(host, op));
  host->StartRoutine(Until(host, &flag));
  world.Steps(2);
  EXPECT_TRUE(host->marks.empty());
  op->Complete();
  flag = true;
  world.Step();
  // The constructor's frame and two steps make three, so both waits end in frame 4, the first one
  // after their conditions are met.
  EXPECT_EQ(host->marks, (std::vector<int>{4, 4}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
  std::vector<std::string> log;
  host->gameObject()->AddComponent<Late>()->log = &log;
  // Lets the new component get through its first frame; the entries of that frame are then
  // dropped.
  world.Step();
  log.clear();
  host->StartRoutine(AtEndOfFrame(host, &log));  // between frames: the next frame's end
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"late", "eof"}));
}

// Takes a shared pointer by value because no component owns the routine, so the counter must live
// as long as the coroutine does.
Routine Ticker(std::shared_ptr<int> ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, OwnerlessRoutinesOutliveObjects) {
  auto ticks = std::make_shared<int>(0);
  world.runtime.StartRoutine(Ticker(ticks));
  Object::DestroyImmediate(host->gameObject());
  world.Steps(2);
  // One tick inside StartRoutine and one for each of the two frames; destroying the host did not
  // stop it.
  EXPECT_EQ(*ticks, 3);
  EXPECT_EQ(world.runtime.routines().count(), 1u);
}

}  // namespace
}  // namespace engine
