/*
 * Exercises log delivery through registered callbacks: what they receive, what they may do, and
 * which thread runs them. Callbacks are global and capture locals of the test by reference, so
 * each test removes its own before those locals go away.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Record {
  std::string message;
  std::string stack;
  LogType type;
};

TEST(LogTest, CallbackGetsEveryTypeAndStackForSevereOnes) {
  Log::SetStderr(false);
  std::vector<Record> got;
  auto token = Log::AddCallback([&](const std::string& m, const std::string& s, LogType t) {
    got.push_back({m, s, t});
  });
  Log::Info("i");
  Log::Warning("w");
  Log::Error("e");
  // An assertion whose condition holds logs nothing, so the six calls before removal give five
  // records.
  Log::Assert(true, "not logged");
  Log::Assert(false, "a");
  Log::Exception(std::runtime_error("boom"), "ctx");
  Log::RemoveCallback(token);
  Log::Info("after removal");

  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].type, LogType::Log);
  EXPECT_EQ(got[1].type, LogType::Warning);
  EXPECT_EQ(got[2].type, LogType::Error);
  EXPECT_EQ(got[3].type, LogType::Assert);
  EXPECT_EQ(got[3].message, "a");
  EXPECT_EQ(got[4].type, LogType::Exception);
  EXPECT_EQ(got[4].message, "ctx: boom");
  EXPECT_TRUE(got[0].stack.empty());
  EXPECT_FALSE(got[2].stack.empty());
}

TEST(LogTest, CallbackMayLogAndThrowWithoutDeadlock) {
  Log::SetStderr(false);
  int inner = 0;
  auto t1 = Log::AddCallback([&](const std::string& m, const std::string&, LogType) {
    if (m == "outer") Log::Info("inner");
    if (m == "inner") ++inner;
    // The exception must not escape Log::Info, or the test would fail. It is thrown for the nested
    // message too, and the outer call still completes.
    throw std::runtime_error("sink failure");
  });
  Log::Info("outer");
  Log::RemoveCallback(t1);
  EXPECT_EQ(inner, 1);
}

TEST(LogTest, CallbacksRunOnTheLoggingThread) {
  Log::SetStderr(false);
  std::atomic<int> onOwnThread{0};
  // The callback reads the copy that belongs to the thread running it, so delivery on some other
  // thread would leave the count short of 4 * 100.
  thread_local bool mine = false;
  auto token = Log::AddCallback([&](const std::string&, const std::string&, LogType) {
    if (mine) ++onOwnThread;
  });
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([] {
      mine = true;
      for (int j = 0; j < 100; ++j) Log::Info("x");
    });
  }
  for (auto& t : threads) t.join();
  Log::RemoveCallback(token);
  EXPECT_EQ(onOwnThread.load(), 400);
}

}  // namespace
}  // namespace engine
