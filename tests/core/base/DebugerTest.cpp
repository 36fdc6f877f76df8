/*
 * Checks a logging front that filters messages by a layer mask, formats coloured text, and can
 * copy serious engine log records to a file. The mask tests read records through a capture, while
 * the file tests run with a real runtime and a temporary data folder and match the file's text
 * against patterns. The mask, the data path and the file switch are shared by the whole process,
 * so tests put them back after use. The last test writes from several threads at once and then
 * parses the file record by record.
 */
#include "core/base/Debuger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/objects/Runtime.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos {
namespace {

using engine::LogType;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

const char* const kDashes = "---------------------------------------";

TEST(DebugerTest, TheMaskSelectsLayersByTheirLowFiveBits) {
  LogCapture log;
  // Bit 31 is clear in the default mask, which is why the first message, on layer 31, does not
  // appear.
  ASSERT_EQ(Debuger::debugerMask(), 0x7fffffff);
  Debuger::Log("layer 31", 31);
  Debuger::Log("layer 33", 33);  // counts as layer 1
  Debuger::Log("layer 0");
  ASSERT_EQ(log.records().size(), 2u);
  EXPECT_EQ(log.records()[0].message, "layer 33");
  EXPECT_EQ(log.records()[0].type, LogType::Log);
  EXPECT_EQ(log.records()[1].message, "layer 0");

  log.Clear();
  // Only layer 3 passes now; errors are filtered like other messages, so both layer 0 calls are
  // dropped.
  Debuger::SetDebugerMask(1 << 3);
  Debuger::Log("general");
  Debuger::LogError("general error");
  Debuger::LogWarning("incoming", 3);
  Debuger::LogError("incoming error", 3);
  Debuger::SetDebugerMask(static_cast<std::int32_t>(0x80000000u));
  Debuger::Log("top", -1);  // -1 & 31 is 31
  // The mask is restored before the next assertion, because a failing ASSERT leaves the test at
  // once.
  Debuger::SetDebugerMask(Debuger::kDefaultMask);
  ASSERT_EQ(log.records().size(), 3u);
  EXPECT_EQ(log.records()[0].type, LogType::Warning);
  EXPECT_EQ(log.records()[1].type, LogType::Error);
  EXPECT_EQ(log.records()[1].message, "incoming error");
  EXPECT_EQ(log.records()[2].message, "top");
}

// Callers skip formatting on IsLogged, so it must agree with what Log lets through.
TEST(DebugerTest, IsLoggedAgreesWithWhatReachesTheLog) {
  // The layer counts modulo 32: 35 & 31 is 3, so layers 3 and 35 share a bit.
  struct Case {
    std::int32_t mask;
    int layer;
    bool logged;
  };
  const std::vector<Case> cases = {
      {Debuger::kDefaultMask, 0, true},
      {Debuger::kDefaultMask, 3, true},
      {Debuger::kDefaultMask, 31, false},
      {Debuger::kDefaultMask, 35, true},
      {1 << 3, 3, true},
      {1 << 3, 0, false},
      {1 << 3, 35, true},
      {0, 3, false},
      {static_cast<std::int32_t>(0x80000000u), -1, true},
      {static_cast<std::int32_t>(0x80000000u), 0, false},
  };
  for (const Case& c : cases) {
    // A new capture for each case starts with no records, so the size shows this one call's
    // effect.
    LogCapture log;
    Debuger::SetDebugerMask(c.mask);
    const bool said = Debuger::IsLogged(c.layer);
    Debuger::Log("x", c.layer);
    Debuger::SetDebugerMask(Debuger::kDefaultMask);
    EXPECT_EQ(said, c.logged) << c.mask << " / " << c.layer;
    EXPECT_EQ(log.records().size(), c.logged ? 1u : 0u) << c.mask << " / " << c.layer;
  }
}

TEST(DebugerTest, ColoursAndRichText) {
  // Channels are clamped and then cut: 0.1 * 255 = 25.5 gives 25, which is 19 in hex. Alpha is
  // kept as the last pair.
  struct Case {
    engine::Color colour;
    const char* text;
  } cases[] = {
      {{1.0f, 0.5f, 0.0f, 1.0f}, "#ff7f00ff"},
      {engine::Color::white(), "#ffffffff"},
      {{2.0f, -1.0f, 0.5f, 0.0f}, "#ff007f00"},
      {{0.1f, 0.2f, 0.3f, 0.4f}, "#19334c66"},
  };
  for (const Case& c : cases) EXPECT_EQ(Debuger::ColorToString(c.colour), c.text);
  EXPECT_EQ(Debuger::RichTextByColor("hi", engine::Color::red(), true),
            "<color=#ff0000ff>hi</color>");

  LogCapture log;
  Debuger::Log("hi", engine::Color::red(), 2);
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message, "  <color=#ff0000ff>hi</color>  ");
}

// A running runtime, without the test world's record capture, which is for one thread only.
class DebugerFileTest : public ::testing::Test {
 protected:
  // The data path must be set before a test opens the file, since the log folder is placed below
  // it.
  void SetUp() override {
    engine::Log::SetStderr(false);
    engine::Application::SetPersistentDataPath(dir.path().string());
  }
  // Writing is switched off first, while the runtime and the temporary folder still exist; as
  // members, both are destroyed after this method.
  void TearDown() override {
    Debuger::OpenWrite(false);
    engine::Application::SetPersistentDataPath("");
    engine::Log::SetStderr(true);
  }
  std::filesystem::path file() const { return dir.path() / "Log" / "log.txt"; }
  // A missing file also reads as empty, so tests that expect no content check separately that the
  // file exists.
  std::string Contents() const { return engine::File::ReadAll(file()).value_or(""); }

  TempFolder dir;
  engine::Runtime runtime{std::make_shared<engine::ManualClock>()};
};

// The four-line form: time, type and message with an empty line after it, stack, dashes.
std::string RecordPattern(const std::string& typeAndMessage, const std::string& stack) {
  return R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\n)" + typeAndMessage + "\n\n" + stack + "\n" +
         kDashes + "\n";
}

TEST_F(DebugerFileTest, WritesErrorsAssertionsAndExceptionsOnly) {
  Debuger::OpenWrite(true);
  EXPECT_EQ(Debuger::dirPath(), dir.path().string() + "/Log/");
  EXPECT_EQ(Debuger::pathName(), "log.txt");
  ASSERT_TRUE(engine::File::Exists(file()));

  engine::Log::Write(LogType::Warning, "just a warning", "w-stack");
  engine::Log::Write(LogType::Log, "just info", "i-stack");
  // Opening creates the file, and neither the warning nor the info line adds to it.
  EXPECT_EQ(Contents(), "");

  engine::Log::Write(LogType::Exception, "bad thing", "at Main()\nat Run()");
  // The match covers the whole file, so any extra text would fail it too.
  EXPECT_TRUE(std::regex_match(
      Contents(), std::regex(RecordPattern("Exception:bad thing", "at Main\\(\\)\nat Run\\(\\)"))))
      << Contents();

  engine::Log::Write(LogType::Error, "e", "s1");
  engine::Log::Write(LogType::Assert, "a", "s2");
  EXPECT_TRUE(std::regex_match(
      Contents(), std::regex(RecordPattern("Exception:bad thing", "at Main\\(\\)\nat Run\\(\\)") +
                             RecordPattern("Error:e", "s1") + RecordPattern("Assert:a", "s2"))))
      << Contents();

  // Through the engine's own front too, with its captured stack.
  engine::Log::Error("from the engine");
  // The captured stack is not predictable, so this looks just for the message and the line breaks
  // around it.
  EXPECT_NE(Contents().find("\nError:from the engine\n\n"), std::string::npos);
}

TEST_F(DebugerFileTest, SwitchingOnTwiceAppendsOnceAndOffStopsWriting) {
  Debuger::OpenWrite(false);  // never on: nothing to close
  Debuger::OpenWrite(true);
  engine::Log::Write(LogType::Error, "one", "s");
  // If this second call subscribed again, "two" would be written twice and the whole-file match
  // would fail.
  Debuger::OpenWrite(true);
  engine::Log::Write(LogType::Error, "two", "s");
  EXPECT_TRUE(std::regex_match(
      Contents(), std::regex(RecordPattern("Error:one", "s") + RecordPattern("Error:two", "s"))))
      << Contents();

  Debuger::OpenWrite(false);
  engine::Log::Write(LogType::Error, "three", "s");
  EXPECT_EQ(Contents().find("three"), std::string::npos);

  // Opening again later (as the next run would) appends to the same file.
  Debuger::OpenWrite(true);
  engine::Log::Write(LogType::Error, "four", "s");
  EXPECT_NE(Contents().find("Error:one"), std::string::npos);
  EXPECT_NE(Contents().find("Error:four"), std::string::npos);
}

TEST(DebugerNoRuntimeTest, NothingHappensWhileNoRuntimeRuns) {
  TempFolder dir;
  engine::Application::SetPersistentDataPath(dir.path().string());
  // The case means something only if no runtime is left over from another test.
  ASSERT_EQ(engine::Runtime::Current(), nullptr);
  Debuger::OpenWrite(true);
  EXPECT_FALSE(engine::File::Exists(dir.path() / "Log"));
  LogCapture quiet;
  engine::Log::Write(LogType::Error, "nowhere", "s");
  EXPECT_FALSE(engine::File::Exists(dir.path() / "Log" / "log.txt"));
  engine::Application::SetPersistentDataPath("");
}

TEST_F(DebugerFileTest, AnUnwritableFolderIsLoggedAndLeavesTheLogOff) {
  // A file where the folder should be.
  ASSERT_TRUE(engine::File::WriteAtomic(dir.path() / "Log", "not a folder"));
  LogCapture log;
  Debuger::OpenWrite(true);
  EXPECT_TRUE(log.Mentions("cannot open the log file"));
  log.Clear();
  engine::Log::Write(LogType::Error, "after", "s");
  // Exactly one record means that the failed log file adds no further report when an error is
  // written later.
  EXPECT_EQ(log.records().size(), 1u);  // the engine log goes on as before
}

// Several threads log at once; every record must come out whole.
TEST_F(DebugerFileTest, RecordsFromManyThreadsNeverInterleave) {
  constexpr int kThreads = 6;
  constexpr int kRecords = 300;
  Debuger::OpenWrite(true);
  // The threads spin on this flag until all have been started, so that their writes overlap as
  // much as possible.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &go] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kRecords; ++i) {
        std::string id = std::to_string(t) + "/" + std::to_string(i);
        // Long multi-line records make a torn write likely to show.
        std::string stack;
        for (int line = 0; line < 8; ++line)
          stack += "at frame " + id + " line " + std::to_string(line) + "\n";
        // Each thread writes 100 exceptions and 200 errors, plus 30 warnings that must not reach
        // the file.
        engine::Log::Write(i % 3 == 0 ? LogType::Exception : LogType::Error, "record " + id, stack);
        if (i % 10 == 0) engine::Log::Write(LogType::Warning, "skipped " + id, "w");
      }
    });
  }
  go.store(true);
  for (std::thread& th : threads) th.join();
  // The file is closed after the joins and before reading, so no write is still under way.
  Debuger::OpenWrite(false);

  std::string text = Contents();
  const std::string separator = std::string(kDashes) + "\n";
  // Groups 1 to 4 are the type, the thread, the record number and the eight stack lines. The stack
  // ends with its own newline, so one more follows before the dashes.
  const std::regex record(
      R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\n(Error|Exception):record (\d+)/(\d+)\n\n((?:at frame \d+/\d+ line \d\n){8})\n)");
  // One flag for each thread and record finds duplicates; together with the final count of 6 * 300
  // = 1800, it also proves that none is missing.
  std::vector<std::vector<bool>> seen(kThreads, std::vector<bool>(kRecords, false));
  std::size_t start = 0;
  int count = 0;
  while (start < text.size()) {
    // Records are split at the line of dashes, and a record cut off before it is reported as torn.
    std::size_t end = text.find(separator, start);
    ASSERT_NE(end, std::string::npos) << "a torn record at the end";
    std::string chunk = text.substr(start, end - start);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(chunk, m, record)) << "record " << count << ":\n" << chunk;
    int t = std::stoi(m[2]), i = std::stoi(m[3]);
    // These bounds must hold before the numbers are used as indexes into seen.
    ASSERT_LT(t, kThreads);
    ASSERT_LT(i, kRecords);
    EXPECT_EQ(m[1], i % 3 == 0 ? "Exception" : "Error");
    // The stack belongs to the same record.
    EXPECT_EQ(
        m[4].str().find("at frame " + std::to_string(t) + "/" + std::to_string(i) + " line 0"), 0u);
    EXPECT_FALSE(seen[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)]) << "twice";
    seen[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)] = true;
    ++count;
    start = end + separator.size();
  }
  EXPECT_EQ(count, kThreads * kRecords);
  EXPECT_EQ(text.find("skipped"), std::string::npos);
}

}  // namespace
}  // namespace varnos
