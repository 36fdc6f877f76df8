/*
 * Checks a wake signal that latches: raises made before a take collapse into one, and a raise from
 * another thread makes the descriptor readable. The state is static and shared, so both tests
 * drain it with Take first.
 */
#include "platform/base/FrameWake.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <thread>

namespace engine {
namespace {

bool Readable(int timeoutMs) {
  pollfd fd{FrameWake::fd(), POLLIN, 0};
  return ::poll(&fd, 1, timeoutMs) == 1;
}

TEST(FrameWakeTest, RaisesCollapseIntoOneTakenOnce) {
  ASSERT_GE(FrameWake::fd(), 0);
  FrameWake::Take();
  EXPECT_FALSE(FrameWake::Take());
  EXPECT_FALSE(Readable(0));
  FrameWake::Raise();
  FrameWake::Raise();
  EXPECT_TRUE(Readable(0));
  EXPECT_TRUE(FrameWake::Take());
  EXPECT_FALSE(FrameWake::Take());
  EXPECT_FALSE(Readable(0));
}

TEST(FrameWakeTest, ARaiseOnAnotherThreadEndsAWaitOnTheDescriptor) {
  FrameWake::Take();
  std::thread raiser([] { FrameWake::Raise(); });
  // The long timeout bounds a failure; poll returns once the raise lands.
  EXPECT_TRUE(Readable(60'000));
  raiser.join();
  EXPECT_TRUE(FrameWake::Take());
}

}  // namespace
}  // namespace engine
