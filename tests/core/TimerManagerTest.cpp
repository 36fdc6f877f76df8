/*
 * Steps a simulated world and checks when timers, counted in seconds, and framers, counted in
 * frames, fire and when their objects return to the pool. Each step runs one manager tick, and
 * logged callbacks write name@frame, so the expected strings fix both order and frame. Outside a
 * tick, starts and removals act at once. Inside one, a new id waits for the next tick's merge, and
 * removing another running timer takes effect at the tick's end. TimerCtrl remembers the ids it
 * started so that an owner can stop them together.
 */
#include "core/timers/TimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timers/TimerCtrl.h"
#include "core/timers/TimerPool.h"
#include "platform/objects/Time.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos {
namespace {

class TimerManagerTest : public testing::CoreTest {
 protected:
  void Frame(double dt = 0.25) { world.Step(dt); }
  void AdvanceTo(double t) {
    // The small tolerance avoids an extra tiny step when the summed time lands just short of t.
    // Steps are at most 0.25, so going from 0 to 1.0 takes four frames, and from 1.1 to 1.5 it
    // takes steps of 0.25 and 0.15.
    while (engine::Time::timeAsDouble() + 1e-9 < t)
      world.Step(std::min(0.25, t - engine::Time::timeAsDouble()));
  }
  std::vector<std::string> log;
  // The name is copied into the callback, while the frame number is read when it fires.
  TimerCallback Record(std::string name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(engine::Time::frameCount())); };
  }
};

TEST_F(TimerManagerTest, IdsStartAtOneAndAreSharedByTimersAndFramers) {
  EXPECT_EQ(TimerManager::StartTimer(1.0f, TimeMode::Once, nullptr), 1);
  EXPECT_EQ(TimerManager::StartFramer(1, TimeMode::Once, nullptr), 2);
  EXPECT_EQ(TimerManager::GenerInstanceID(), 3);
}

TEST_F(TimerManagerTest, StartingARegisteredIdRestartsIt) {
  std::int64_t id = TimerManager::StartTimer(0.25f, TimeMode::Once, Record("old"));
  EXPECT_EQ(TimerManager::StartTimer(id, 0.5f, TimeMode::Once, Record("new")), id);
  EXPECT_EQ(TimerManager::timerCount(), 1);
  AdvanceTo(1.0);
  // The restart is due at 0.5, which is frame 2. Had the first start survived, "old@1" would be
  // logged as well.
  EXPECT_EQ(log, (std::vector<std::string>{"new@2"}));
}

TEST_F(TimerManagerTest, OnceFiresInTheFirstTickAtOrAfterItsTimeThenGoes) {
  AdvanceTo(1.0);  // frame 4
  std::int64_t id = TimerManager::StartTimer(0.5f, TimeMode::Once, Record("once"));
  Frame(0.2);  // 1.2
  Frame(0.2);  // 1.4
  EXPECT_TRUE(log.empty());
  // Due at 1.0 + 0.5 = 1.5, a time no tick hits exactly, so it fires in the third tick after frame
  // 4.
  Frame(0.2);  // 1.6
  EXPECT_EQ(log, (std::vector<std::string>{"once@7"}));
  EXPECT_FALSE(TimerManager::IsRegistered(id));
}

// Counting from the due times 1, 2 and 3 instead would give calls at 1.2, 2.1 and 3.0.
TEST_F(TimerManagerTest, LoopCountsEachPeriodFromTheTickInWhichItFired) {
  std::vector<double> fired;
  TimerManager::StartTimer(1.0f, TimeMode::Loop,
                           [&] { fired.push_back(engine::Time::timeAsDouble()); });
  for (int i = 0; i < 12; ++i) Frame(0.3);  // 0.3 ... 3.6
  // 1.2 (>= 1), then 1.2 + 1 -> 2.4, then 3.6.
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_NEAR(fired[0], 1.2, 1e-6);
  EXPECT_NEAR(fired[1], 2.4, 1e-6);
  EXPECT_NEAR(fired[2], 3.6, 1e-6);
}

TEST_F(TimerManagerTest, FramersFireNFramesAfterTheFrameTheyStartedIn) {
  Frame();  // frame 1 is over
  TimerManager::StartFramer(1, TimeMode::Once, Record("one"));
  TimerManager::StartFramer(2, TimeMode::Once, Record("two"));
  // A count of 0 still waits for the next tick, so here it fires in the same frame as a count of
  // 1, after it in start order.
  TimerManager::StartFramer(0, TimeMode::Once, Record("zero"));
  TimerManager::StartFramer(2, TimeMode::Loop, Record("loop"));
  // Runs frames 2 to 6; the loop's next call would come in frame 7.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"one@2", "zero@2", "two@3", "loop@3", "loop@5"}));
}

TEST_F(TimerManagerTest, AFramerStartedInsideATickFiresByTheFrameCountToo) {
  TimerManager::StartFramer(1, TimeMode::Once, [this] {
    // Started in frame 1: waits for the next tick's merge and fires in that tick, frame 2.
    TimerManager::StartFramer(1, TimeMode::Once, Record("inner"));
  });
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"inner@2"}));
}

TEST_F(TimerManagerTest, RemoverOutsideATickReturnsTheTimerAtOnce) {
  std::int64_t id = TimerManager::StartTimer(0.25f, TimeMode::Once, Record("gone"));
  int free = TimerPool::FreeCount(ITimer::Kind::Timer);
  TimerManager::Remover(id);
  EXPECT_FALSE(TimerManager::IsRegistered(id));
  EXPECT_EQ(TimerPool::FreeCount(ITimer::Kind::Timer), free + 1);
  // Removing an id twice, removing an unknown id and stopping an empty TimerCtrl all do nothing.
  TimerManager::Remover(id);
  TimerManager::Remover(12345);
  TimerCtrl idle;
  idle.StopAll();
  // A removed id is free to be started again explicitly.
  EXPECT_EQ(TimerManager::StartTimer(id, 0.25f, TimeMode::Once, Record("fresh")), id);
  AdvanceTo(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"fresh@1"}));
}

TEST_F(TimerManagerTest, RemovingAnotherTimerDuringATickTakesEffectAtItsEnd) {
  std::int64_t later = 0;
  TimerManager::StartTimer(0.0f, TimeMode::Loop, [&] {
    // The log is empty only in the first tick, so the removal is asked for once. The other timer
    // still runs later in that tick, which gives "later@1", and is gone by the second.
    if (log.empty()) TimerManager::Remover(later);
    log.push_back("first");
  });
  later = TimerManager::StartTimer(0.0f, TimeMode::Loop, Record("later"));
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "later@1", "first"}));
  EXPECT_FALSE(TimerManager::IsRegistered(later));
}

TEST_F(TimerManagerTest, ATimerStartedAndRemovedInTheSameTickNeverRuns) {
  std::int64_t inner = 0, pendingAcross = 0;
  TimerManager::StartFramer(1, TimeMode::Once, [&] {
    inner = TimerManager::StartFramer(0, TimeMode::Once, Record("inner"));
    TimerManager::Remover(inner);
    pendingAcross = TimerManager::StartFramer(0, TimeMode::Once, Record("across"));
  });
  Frame();  // the callback ran in this tick; "across" waits for the next merge
  // Only "across" is left pending, since the removal has already taken out "inner".
  EXPECT_EQ(TimerManager::pendingCount(), 1);
  TimerManager::Remover(pendingAcross);
  EXPECT_EQ(TimerManager::pendingCount(), 0);
  Frame();
  Frame();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(TimerManager::IsRegistered(inner));
  EXPECT_FALSE(TimerManager::IsRegistered(pendingAcross));
}

TEST_F(TimerManagerTest, AOnceTimerRestartedFromItsOwnCallbackRunsAgain) {
  int runs = 0;
  // The id is drawn beforehand so that the callback can restart itself under the same one.
  std::int64_t id = TimerManager::GenerInstanceID();
  std::string tag(64, 'x');  // heap-held callback: replaced while it runs
  std::function<void()> again = [&, tag] {
    ++runs;
    if (runs < 3) TimerManager::StartFramer(id, 1, TimeMode::Once, again);
    // Read after the restart on purpose: if replacing the timer's callback destroyed the one still
    // running, its captured tag would be gone here.
    EXPECT_EQ(tag.size(), 64u);
  };
  TimerManager::StartFramer(id, 1, TimeMode::Once, again);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(TimerManager::IsRegistered(id));
}

TEST_F(TimerManagerTest, ARemovalAskedForWinsOverARestartInTheSameTick) {
  std::int64_t target = TimerManager::StartTimer(5.0f, TimeMode::Once, Record("target"));
  TimerManager::StartFramer(1, TimeMode::Once, [&] {
    // The removal wins although the start comes after it. Starting a registered id already
    // restarts it, so a callback that wants a restart should not remove the id first.
    TimerManager::Remover(target);
    TimerManager::StartTimer(target, 0.0f, TimeMode::Once, Record("restarted"));
  });
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(TimerManager::IsRegistered(target));
}

TEST_F(TimerManagerTest, TheLaterOfTwoStartsOfANewIdInOneTickWinsAndTheEarlierIsPooled) {
  TimerManager::StartFramer(1, TimeMode::Once, [&] {
    TimerManager::StartFramer(60, 0, TimeMode::Once, Record("early"));
    TimerManager::StartFramer(60, 0, TimeMode::Once, Record("late"));
  });
  Frame();
  // Read while both new framers are pending and the one that started them is back in the pool. The
  // rise of 2 is therefore the replaced "early" plus "late" after it fired.
  int free = TimerPool::FreeCount(ITimer::Kind::Framer);
  Frame();  // both are merged: the later replaces the earlier, then fires
  EXPECT_EQ(log, (std::vector<std::string>{"late@2"}));
  EXPECT_EQ(TimerPool::FreeCount(ITimer::Kind::Framer), free + 2);
}

TEST_F(TimerManagerTest, AnIdKeepsItsKind) {
  std::int64_t timer = TimerManager::StartTimer(1.0f, TimeMode::Once, nullptr);
  // An id in use by a timer cannot be taken over by a framer: the start returns 0, logs one error
  // and leaves the timer registered.
  EXPECT_EQ(TimerManager::StartFramer(timer, 1, TimeMode::Once, Record("framer")), 0);
  EXPECT_EQ(world.errors.size(), 1u);
  EXPECT_EQ(TimerManager::timerCount(), 1);
}

TEST_F(TimerManagerTest, AFailingCallbackEndsTheTickAndTheNextTickRecovers) {
  TimerManager::StartFramer(1, TimeMode::Once, [] { throw std::runtime_error("boom"); });
  std::int64_t after = TimerManager::StartFramer(1, TimeMode::Once, Record("after"));
  Frame();  // the throw leaves the tick: "after" is not ticked in this frame
  EXPECT_EQ(world.errors.size(), 1u);
  EXPECT_TRUE(log.empty());
  // The exception skipped the end of the tick, so the manager still counts as inside one, and a
  // start made now goes to the pending list.
  EXPECT_TRUE(TimerManager::timerLocked());
  std::int64_t queued = TimerManager::StartFramer(0, TimeMode::Once, Record("queued"));
  EXPECT_EQ(TimerManager::pendingCount(), 1);
  // This tick recovers: it runs "after", which the throw had cut off, merges "queued" and runs it
  // too, then unlocks.
  Frame();
  EXPECT_FALSE(TimerManager::timerLocked());
  // The failed once-callback is not run a second time.
  EXPECT_EQ(world.errors.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"after@2", "queued@2"}));
  EXPECT_FALSE(TimerManager::IsRegistered(after));
  EXPECT_FALSE(TimerManager::IsRegistered(queued));
  EXPECT_EQ(TimerManager::timerCount(), 0);
}

TEST_F(TimerManagerTest, TimerObjectsAreReusedFirstInFirstOut) {
  Timer* a = TimerPool::GetTimer();
  Timer* b = TimerPool::GetTimer();
  TimerPool::ReplacePool(a);
  TimerPool::ReplacePool(b);
  TimerPool::ReplacePool(b);  // already free: kept once
  // The pool may already hold free objects, so positions are counted from the end. If b had been
  // kept twice, the last two taken would both be b.
  int free = TimerPool::FreeCount(ITimer::Kind::Timer);
  // Older free objects come first; a and b are last in line, a before b.
  std::vector<Timer*> taken;
  for (int i = 0; i < free; ++i) taken.push_back(TimerPool::GetTimer());
  EXPECT_EQ(taken[free - 2], a);
  EXPECT_EQ(taken[free - 1], b);
  // Hands back the objects drained above, so the pool is not left short.
  for (Timer* t : taken) TimerPool::ReplacePool(t);
  Framer* f = TimerPool::GetFramer();
  EXPECT_EQ(f->kind(), ITimer::Kind::Framer);
  TimerPool::ReplacePool(f);
}

TEST_F(TimerManagerTest, TimerCtrlStopsItsOwnTimersOnly) {
  TimerCtrl ctrl;
  ctrl.StartTimer(0.25f, TimeMode::Once, Record("a"));
  ctrl.StartFramer(1, TimeMode::Loop, Record("b"));
  ctrl.StartTimer(50, 0.25f, TimeMode::Once, Record("c"));
  ctrl.StartTimer(50, 0.25f, TimeMode::Once, Record("c"));
  // Id 50 was started twice but is remembered once, so there are three entries and not four.
  EXPECT_EQ(ctrl.removeId().size(), 3u);
  TimerManager::StartTimer(0.25f, TimeMode::Once, Record("other"));
  ctrl.StopAll();
  EXPECT_TRUE(ctrl.removeId().empty());
  Frame();
  // "a" and "c" were due in this same frame, so their absence shows that StopAll reached them and
  // left the foreign timer alone.
  EXPECT_EQ(log, (std::vector<std::string>{"other@1"}));
}

TEST_F(TimerManagerTest, AnOwnerGoneDuringATickIsNeverCalledBack) {
  struct Owner {
    TimerCtrl timers;
    std::vector<int> hits;
  };
  auto owner = std::make_unique<Owner>();
  Owner* o = owner.get();
  // Runs first in the tick and destroys the owner while its two callbacks are due in that same
  // tick. They would write through a dangling o, so the owner's TimerCtrl has to silence them at
  // once and not at the tick's end.
  TimerManager::StartFramer(1, TimeMode::Once, [&] { owner.reset(); });
  o->timers.StartFramer(1, TimeMode::Once, [o] { o->hits.push_back(1); });
  o->timers.StartTimer(0.0f, TimeMode::Loop, [o] { o->hits.push_back(2); });
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(owner, nullptr);
  // Covers the loop timer as well, which would otherwise stay registered for good.
  EXPECT_EQ(TimerManager::timerCount(), 0);
}

}  // namespace
}  // namespace varnos
