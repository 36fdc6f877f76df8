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

TEST(FileTest, WriteAtomicReplacesWholeFileWithModeAndNoTemporaries) {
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
