/*
 * Drives the game's clock through a stepped engine world and checks its seconds, milliseconds and
 * calendar dates, then the stop switch. A server time is set in milliseconds, the world is
 * stepped, and the clock is read back as that base plus the real time gone by. Stopping works
 * through the engine's shared time scale, so the tests put it back before they end.
 */
#include "core/GameTime.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/objects/Time.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using namespace std::chrono;

TEST(GameTimeTest, ServerTimeAdvancesByRealTime) {
  engine::testing::World world;
  // Uptime is already 10 s when the base is set, so a clock that added the whole uptime would read
  // ahead.
  world.Step(10.0);
  GameTime::SetCurrentServerTime(1500000999);
  EXPECT_EQ(GameTime::sCurrentServerTime(), 1500000);
  EXPECT_EQ(GameTime::sCurrentServerMilliTime(), 1500000999);
  EXPECT_EQ(GameTime::CurrentTime(), 1500000);

  world.Step(2.7);
  // Whole seconds start from 1500000, without the 999 ms: 1500000 + 2.7 gives 1500002, while the
  // millisecond sum below is 1500000999 + 2700.
  EXPECT_EQ(GameTime::CurrentTime(), 1500002);
  EXPECT_NEAR(static_cast<double>(GameTime::CurrentMilliTime()), 1500003699.0, 2.0);

  // Real time, so a stopped game does not stop the clock.
  GameTime::StopGame(true);
  world.Step(1.0);
  EXPECT_EQ(GameTime::CurrentTime(), 1500003);
  GameTime::StopGame(false);

  // Negative milliseconds divide towards zero.
  GameTime::SetCurrentServerTime(-1500);
  EXPECT_EQ(GameTime::sCurrentServerTime(), -1);
}

TEST(GameTimeTest, DatesCountFrom1970WithoutTimeZone) {
  EXPECT_EQ(GameTime::GetCurDataTime(0), sys_days(1970y / January / 1));
  EXPECT_EQ(GameTime::GetCurDataTime(86400), sys_days(1970y / January / 2));
  GameTime::DateTime t = GameTime::GetCurDataTime(1500000000);
  // 1500000000 s is 17361 whole days and 9600 s, which is 02:40.
  year_month_day date{floor<days>(t)};
  hh_mm_ss time{t - floor<days>(t)};
  EXPECT_EQ(date, 2017y / July / 14);
  EXPECT_EQ(time.hours().count(), 2);
  EXPECT_EQ(time.minutes().count(), 40);

  engine::testing::World world;
  world.Step(1.0);
  GameTime::SetCurrentServerTime(86400LL * 1000 + 500);
  EXPECT_EQ(GameTime::ServerDataTime(), sys_days(1970y / January / 2));
}

TEST(GameTimeTest, ServerSecondsOutsideTheCalendarAreClamped) {
  engine::testing::World world;  // captures the warning quietly
  GameTime::DateTime last = GameTime::GetCurDataTime(INT64_MAX);
  EXPECT_EQ(floor<days>(last), sys_days(9999y / December / 31));
  GameTime::DateTime first = GameTime::GetCurDataTime(INT64_MIN);
  EXPECT_EQ(first, sys_days(1y / January / 1));

  // The clock's own sum wraps instead of overflowing.
  world.Step(5.0);
  GameTime::SetCurrentServerTime(INT64_MAX);
  world.Step(5.0);
  (void)GameTime::CurrentTime();
  (void)GameTime::CurrentMilliTime();
}

TEST(GameTimeTest, StoppingTwiceAndResumingOnceRestoresTheScale) {
  engine::testing::World world;
  engine::Time::SetTimeScale(0.5f);
  GameTime::StopGame(true);
  EXPECT_TRUE(GameTime::gameStop());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The second stop must not save the present scale of 0 as the one to restore.
  GameTime::StopGame(true);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameTime::StopGame(false);
  EXPECT_FALSE(GameTime::gameStop());
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  GameTime::StopGame(false);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  engine::Time::SetTimeScale(1.0f);
}

TEST(GameTimeTest, EngineTimes) {
  engine::testing::World world;
  world.Step(0.25);
  EXPECT_FLOAT_EQ(GameTime::time(), engine::Time::realtimeSinceStartup());
  EXPECT_FLOAT_EQ(GameTime::fixDeltaTime(), engine::Time::deltaTime());
}

}  // namespace
}  // namespace varnos
