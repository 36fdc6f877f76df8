#include "app/StopSignal.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <thread>

namespace varnos {
namespace {

using Clock = StopSignal::Clock;
// Far enough that a wait which did not wake would end the test by its time-out.
constexpr auto kForever = std::chrono::hours(1);

TEST(StopSignalTest, EachStopSignalEndsAWaitThatIsUnderway) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    StopSignal stop;
    ASSERT_TRUE(stop.Install());
    EXPECT_FALSE(stop.requested());
    std::thread raiser([signal] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ::kill(::getpid(), signal);
    });
    EXPECT_TRUE(stop.WaitUntil(Clock::now() + kForever));
    raiser.join();
    EXPECT_TRUE(stop.requested());
  }
}

TEST(StopSignalTest, AStopBeforeTheWaitIsNotMissed) {
  StopSignal stop;
  ASSERT_TRUE(stop.Install());
  std::raise(SIGHUP);
  EXPECT_TRUE(stop.WaitUntil(Clock::now() + kForever));
  EXPECT_TRUE(stop.WaitUntil(Clock::now() + kForever));  // and it stays asked for
}

TEST(StopSignalTest, WithoutAStopAWaitEndsAtItsDeadline) {
  StopSignal stop;
  EXPECT_FALSE(stop.WaitUntil(Clock::now() - std::chrono::seconds(1)));
  EXPECT_FALSE(stop.WaitUntil(Clock::now() + std::chrono::milliseconds(5)));
  EXPECT_FALSE(stop.requested());

  std::thread other([&stop] { stop.Request(); });
  EXPECT_TRUE(stop.WaitUntil(Clock::now() + kForever));
  other.join();
}

TEST(StopSignalTest, AReadableDescriptorEndsAWaitWithoutAStop) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  StopSignal stop;
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const char byte = 1;
    ASSERT_EQ(::write(fds[1], &byte, 1), 1);
  });
  EXPECT_FALSE(stop.WaitUntil(Clock::now() + kForever, fds[0]));
  writer.join();
  // Still readable: the wait leaves the descriptor to its owner, and a stop still wins.
  EXPECT_FALSE(stop.WaitUntil(Clock::now() + kForever, fds[0]));
  stop.Request();
  EXPECT_TRUE(stop.WaitUntil(Clock::now() + kForever, fds[0]));
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace varnos
