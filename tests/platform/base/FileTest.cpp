#include "platform/base/File.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "tests/support/base/StorageFixtures.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempFolder;

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Synced or not (scratch folders), a write replaces the file whole.
TEST(FileTest, WriteAtomicReplacesWholeFileWithModeAndNoTemporaries) {
  for (bool synced : {true, false}) {
    SCOPED_TRACE(synced);
    File::SetSyncWrites(synced);
    TempFolder dir;
    const auto target = dir / "data.bin";
    const std::string binary("a\0b\xff\n", 5);

    ASSERT_TRUE(File::WriteAtomic(target, "first version, longer than the second", 0600));
    EXPECT_EQ(ModeOf(target), 0600 & ~CurrentUmask());
    ASSERT_TRUE(File::WriteAtomic(target, binary));
    EXPECT_EQ(File::ReadAll(target), binary);
    EXPECT_EQ(ModeOf(target), 0644 & ~CurrentUmask());
    ASSERT_TRUE(File::WriteAtomic(target, ""));
    EXPECT_EQ(File::ReadAll(target), "");

    EXPECT_EQ(File::List(dir.path()), std::vector<std::string>{"data.bin"});
  }
  File::SetSyncWrites(true);
}

// A synced write in place: created with its mode or truncated, nothing beside it; a failure is
// a log line and false, as is a folder sync of no folder.
TEST(FileTest, WriteSyncedWritesInPlaceAndFailuresAreLogged) {
  TempFolder dir;
  const auto target = dir / "temp.data";
  ASSERT_TRUE(File::WriteSynced(target, "a longer first version", 0600));
  EXPECT_EQ(ModeOf(target), 0600 & ~CurrentUmask());
  ASSERT_TRUE(File::WriteSynced(target, "short"));
  EXPECT_EQ(File::ReadAll(target), "short");
  EXPECT_EQ(ModeOf(target), 0600 & ~CurrentUmask());  // the file's own mode stays
  EXPECT_EQ(File::List(dir.path()), std::vector<std::string>{"temp.data"});
  EXPECT_TRUE(File::SyncFolder(dir.path()));

  LogCapture log;
  ASSERT_TRUE(File::CreateDirectories(dir / "in the way"));
  EXPECT_FALSE(File::WriteSynced(dir / "in the way", "x"));
  EXPECT_FALSE(File::WriteSynced(dir / "missing" / "x", "x"));
  EXPECT_FALSE(File::SyncFolder(dir / "missing"));
  EXPECT_EQ(log.Count(LogType::Error), 3);
}

// Each case makes the write fail at a different step; the old file (where there is one) must
// keep its bytes and no temporary may be left behind.
TEST(FileTest, FailedWriteAtomicKeepsOldFileAndLeavesNoTemporary) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const TempFolder&)> arrange;
    std::vector<std::string> listingAfter;
    bool needsNonRoot = false;
  };
  const std::string old = "old bytes";
  const std::string big(4096, 'x');
  const std::vector<Case> cases = {
      {"missing folder", [](const TempFolder& d) { return d / "missing" / "prefs.json"; }, {}},
      {"target is a folder",
       [](const TempFolder& d) {
         std::filesystem::create_directories(d / "prefs.json" / "inside");
         return d / "prefs.json";
       },
       {"prefs.json"}},
      {"file size limit hit while writing",
       [&](const TempFolder& d) {
         File::WriteAtomic(d / "prefs.json", old);
         rlimit limit{16, RLIM_INFINITY};
         ::setrlimit(RLIMIT_FSIZE, &limit);
         return d / "prefs.json";
       },
       {"prefs.json"}},
      {"folder not writable",
       [&](const TempFolder& d) {
         File::WriteAtomic(d / "prefs.json", old);
         ::chmod(d.path().c_str(), 0500);
         return d / "prefs.json";
       },
       {"prefs.json"},
       true},
  };

  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit savedLimit{};
  ::getrlimit(RLIMIT_FSIZE, &savedLimit);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes anywhere
    TempFolder dir;
    LogCapture log;
    auto target = c.arrange(dir);
    bool hadOld = File::Exists(target) && !File::IsDirectory(target);

    EXPECT_FALSE(File::WriteAtomic(target, big));

    ::setrlimit(RLIMIT_FSIZE, &savedLimit);
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_GE(log.Count(LogType::Error), 1);
    if (hadOld) {
      EXPECT_EQ(File::ReadAll(target), old);
    }
    EXPECT_EQ(File::List(dir.path()), c.listingAfter);
  }
  std::signal(SIGXFSZ, oldHandler);
}

// Only the file's own temporaries whose writer has gone are stale: a running writer's may be
// renamed at any moment, and other names are not the write's.
TEST(FileTest, RemoveStaleTemporariesTakesOnlyTheFilesOwnWritesOfEndedProcesses) {
  TempFolder dir;
  const auto target = dir / "prefs.json";
  const pid_t ended = testing::EndedProcessId();
  struct Case {
    std::string name;
    bool removed;
  };
  const std::vector<Case> cases = {
      {testing::WriteTemporary(target, ended, 3), true},
      {testing::WriteTemporary(target, ::getpid(), 4), false},
      {testing::WriteTemporary(target, ::getppid(), 5), false},
      {"prefs.json.tmp-" + std::to_string(ended), false},
      {"prefs.json.tmp-" + std::to_string(ended) + "-x", false},
      {"prefs.json.tmp--1", false},
      {"prefs.json.corrupt-20240101T000000Z", false},
      {testing::WriteTemporary(dir / "credentials.json", ended, 3), false},
      {"xprefs.json.tmp-" + std::to_string(ended) + "-3", false},
  };
  ASSERT_TRUE(File::WriteAtomic(target, "{}"));
  for (const Case& c : cases) ASSERT_TRUE(File::WriteAtomic(dir / c.name, "left"));
  // A folder of that form is nothing a write leaves.
  const std::string folder = testing::WriteTemporary(target, ended, 9);
  ASSERT_TRUE(File::CreateDirectories(dir / folder));

  LogCapture log;
  EXPECT_EQ(File::RemoveStaleTemporaries(target), 1);
  for (const Case& c : cases) EXPECT_EQ(File::Exists(dir / c.name), !c.removed) << c.name;
  EXPECT_TRUE(File::IsDirectory(dir / folder));
  EXPECT_EQ(File::ReadAll(target), "{}");
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_EQ(File::RemoveStaleTemporaries(dir / "missing" / "prefs.json"), 0);
}

TEST(FileTest, ReadersGiveNeutralResultsAndLogOnlyRealErrors) {
  TempFolder dir;
  LogCapture log;
  EXPECT_EQ(File::ReadAll(dir / "absent"), std::nullopt);
  EXPECT_EQ(File::Size(dir / "absent"), std::nullopt);
  EXPECT_TRUE(File::List(dir / "absent").empty());
  EXPECT_FALSE(File::Remove(dir / "absent"));
  EXPECT_EQ(log.Count(LogType::Error), 0);

  EXPECT_EQ(File::ReadAll(dir.path()), std::nullopt);
  EXPECT_FALSE(File::Rename(dir / "absent", dir / "other"));
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

// What a bounded read refuses: anything but a regular file (never waited on), and a file over
// the cap, from its size or, for a file that reports none, from the bytes read. Each refusal is
// logged with the path; a missing file is not.
TEST(FileTest, ReadAllRefusesWhatIsNotARegularFileOrIsOverTheCap) {
  TempFolder dir;
  ASSERT_TRUE(File::WriteAtomic(dir / "ten", "0123456789"));
  ASSERT_TRUE(File::CreateDirectories(dir / "folder"));
  testing::PipeAt pipe(dir / "pipe");
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::size_t cap;
    File::Refusal refusal;
    const char* why;
  };
  const Case cases[] = {
      {"within the cap", dir / "ten", 10, File::Refusal::None, ""},
      {"over the cap", dir / "ten", 9, File::Refusal::TooLarge, "larger than 9 bytes"},
      {"missing", dir / "absent", 10, File::Refusal::Missing, ""},
      {"a folder", dir / "folder", 10, File::Refusal::NotRegular, "it is a folder"},
      {"a pipe with no writer", dir / "pipe", 10, File::Refusal::NotRegular, "it is a pipe"},
      {"a file that reports no size", "/proc/self/status", 16, File::Refusal::TooLarge,
       "larger than 16 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    File::Bounded read = File::ReadBounded(c.path, c.cap);
    EXPECT_EQ(read.refusal, c.refusal);
    EXPECT_EQ(read.why, c.why);
    EXPECT_EQ(read.bytes.has_value(), c.refusal == File::Refusal::None);

    LogCapture log;
    auto bytes = File::ReadAll(c.path, c.cap);
    EXPECT_EQ(bytes.has_value(), c.refusal == File::Refusal::None);
    const bool logged = c.refusal != File::Refusal::None && c.refusal != File::Refusal::Missing;
    EXPECT_EQ(log.Count(LogType::Error), logged ? 1 : 0);
    if (logged) {
      EXPECT_TRUE(log.Mentions(c.path.string() + "': " + c.why));
    }
  }
  EXPECT_EQ(File::ReadAll(dir / "ten", 10), "0123456789");
  // A file far over the cap is refused from its size, not read.
  const auto huge = dir / "huge";
  ASSERT_TRUE(File::WriteAtomic(huge, ""));
  ASSERT_EQ(::truncate(huge.c_str(), off_t{1} << 30), 0);
  EXPECT_EQ(File::ReadBounded(huge, 1 << 20).refusal, File::Refusal::TooLarge);
}

TEST(FileTest, FolderOperations) {
  TempFolder dir;
  LogCapture log;
  ASSERT_TRUE(File::CreateDirectories(dir / "a" / "b"));
  EXPECT_TRUE(File::CreateDirectories(dir / "a" / "b"));  // already there
  EXPECT_TRUE(File::IsDirectory(dir / "a" / "b"));
  ASSERT_TRUE(File::WriteAtomic(dir / "a" / "z", "12345"));
  ASSERT_TRUE(File::WriteAtomic(dir / "a" / "m", ""));
  EXPECT_EQ(File::List(dir / "a"), (std::vector<std::string>{"b", "m", "z"}));
  EXPECT_EQ(File::Size(dir / "a" / "z"), 5u);
  EXPECT_FALSE(File::CreateDirectories(dir / "a" / "z"));  // a file is in the way

  ASSERT_TRUE(File::Rename(dir / "a" / "z", dir / "a" / "b" / "z"));
  EXPECT_FALSE(File::Exists(dir / "a" / "z"));
  EXPECT_EQ(File::ReadAll(dir / "a" / "b" / "z"), "12345");
  EXPECT_FALSE(File::Remove(dir / "a" / "b"));  // not empty
  EXPECT_TRUE(File::Remove(dir / "a" / "b" / "z"));
  EXPECT_TRUE(File::Remove(dir / "a" / "b"));
  EXPECT_FALSE(File::Exists(dir / "a" / "b"));
}

}  // namespace
}  // namespace engine
