#include "platform/base/Prefs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/CredentialStore.h"
#include "platform/base/File.h"
#include "platform/base/JsonFilePrefs.h"
#include "platform/base/JsonObjectFile.h"
#include "platform/base/MemoryPrefs.h"
#include "tests/support/base/StorageFixtures.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::LogCapture;
using testing::TempFolder;

// True when reading the file's first byte fails.
bool ReadFails(const char* path) {
  int fd = ::open(path, O_RDONLY);
  if (fd < 0) return false;
  char byte;
  bool failed = ::read(fd, &byte, 1) < 0;
  ::close(fd);
  return failed;
}

std::string FloatKey(std::size_t i) {
  std::string key = "f";
  key += std::to_string(i);
  return key;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::UseFile(file()); }
  void TearDown() override { Prefs::UseMemory(); }

  std::filesystem::path file() const { return dir / "prefs.json"; }
  // Opens the file afresh, as the next run of the program would.
  void Reopen() { Prefs::UseFile(file()); }
  json OnDisk() const {
    auto bytes = File::ReadAll(file());
    if (!bytes) return nullptr;
    return json::parse(*bytes);  // throws, failing the test, when not valid JSON
  }
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> out;
    for (const std::string& name : File::List(dir.path())) {
      if (name.starts_with("prefs.json.corrupt-")) out.push_back(name);
    }
    return out;
  }

  TempFolder dir;
};

TEST_F(PrefsTest, EveryChangeIsOnDiskAsValidJsonAtOnce) {
  EXPECT_FALSE(File::Exists(file()));  // nothing written until a change
  EXPECT_EQ(Prefs::GetInt("absent", 5), 5);
  EXPECT_FALSE(File::Exists(file()));

  Prefs::SetInt("QualityLevel", 2);
  EXPECT_EQ(OnDisk(), json::parse(R"({"QualityLevel": 2})"));
  Prefs::SetFloat("BGMVolume", 0.8f);
  EXPECT_EQ(OnDisk(), json::parse(R"({"QualityLevel": 2, "BGMVolume": 0.8})"));
  Prefs::SetString("name", "quote \" and \\ and \xe4\xb8\xad");
  EXPECT_EQ(OnDisk()["name"], "quote \" and \\ and \xe4\xb8\xad");
  Prefs::SetInt("QualityLevel", std::numeric_limits<int>::min());
  EXPECT_EQ(OnDisk()["QualityLevel"], std::numeric_limits<int>::min());
  Prefs::DeleteKey("BGMVolume");
  EXPECT_FALSE(OnDisk().contains("BGMVolume"));
  Prefs::DeleteAll();
  EXPECT_EQ(OnDisk(), json::object());
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(File::List(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, ValuesAndTheirTypesSurviveReopening) {
  const float floats[] = {0.8f,
                          0.1f,
                          2.0f,
                          -0.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          -123456.789f};
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    Prefs::SetFloat(FloatKey(i), floats[i]);
  }
  Prefs::SetInt("max", std::numeric_limits<int>::max());
  Prefs::SetInt("min", std::numeric_limits<int>::min());
  Prefs::SetString("empty", "");
  Prefs::SetString("text", "line\nbreak");

  Reopen();
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    SCOPED_TRACE(i);
    std::string key = FloatKey(i);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Prefs::GetFloat(key, 99.0f)),
              std::bit_cast<std::uint32_t>(floats[i]));
    EXPECT_EQ(Prefs::GetInt(key, 7), 7);  // 2.0 stays a float
  }
  EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("empty", "default"), "");
  EXPECT_EQ(Prefs::GetString("text"), "line\nbreak");
}

// Typing lives in the facade, so both backends must agree.
TEST_F(PrefsTest, TypedGetsGiveTheDefaultOnMismatchAndDeleteKeyForgets) {
  for (bool memory : {false, true}) {
    SCOPED_TRACE(memory ? "memory" : "file");
    if (memory) Prefs::UseMemory();
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "7");

    EXPECT_EQ(Prefs::GetInt("i", -1), 3);
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetFloat("f", -1.0f), 1.5f);
    EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_EQ(Prefs::GetString("s", "d"), "7");

    // A key takes the type of its last value.
    Prefs::SetString("i", "now text");
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i"), "now text");

    EXPECT_TRUE(Prefs::HasKey("f"));
    Prefs::DeleteKey("f");
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("f"));
    EXPECT_FALSE(Prefs::HasKey("never there"));
    EXPECT_EQ(Prefs::GetFloat("f", 4.0f), 4.0f);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("i"));
    EXPECT_FALSE(Prefs::HasKey("s"));
  }
}

TEST_F(PrefsTest, UnusableFileIsMovedAsideWithItsBytesAndStoreStartsEmpty) {
  const std::string secret = "SECRET-BYTES";
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"truncated", R"({"QualityLevel": 2, ")" + secret},
      {"not an object", "[1, 2, \"" + secret + "\"]"},
      {"empty", ""},
      {"binary", std::string("\0\x01\xff", 3) + secret},
      {"invalid UTF-8 inside a string", "{\"k\": \"\xff\xfe" + secret + "\"}"},
      {"a number out of double range", "{\"f\": 1e400, \"s\": \"" + secret + "\"}"},
      {"a negative number out of range", "{\"s\": \"" + secret + "\", \"f\": -1e400}"},
      {"larger than a store can be",
       "{\"s\": \"" + secret + std::string(JsonObjectFile::kMaxBytes, ' ') + "\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : AsideFiles()) File::Remove(dir / name);
    ASSERT_TRUE(File::WriteAtomic(file(), c.bytes));
    LogCapture log;
    Reopen();

    EXPECT_FALSE(Prefs::HasKey("QualityLevel"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_FALSE(log.Mentions(secret));  // the file's bytes never reach the log
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(File::ReadAll(dir / aside[0]), c.bytes);

    Prefs::SetInt("after", 1);
    EXPECT_EQ(OnDisk(), json::parse(R"({"after": 1})"));
    EXPECT_EQ(File::ReadAll(dir / aside[0]), c.bytes);
  }
}

// Tests run as root, where permission bits do not stop a read: the failures here are real ones
// that root meets too (a folder or a pipe at the path, a link to a file whose read fails, a
// path through a file).
TEST_F(PrefsTest, WhatCannotBeReadIsReportedAndLeftAloneForTheWholeRun) {
  struct Case {
    const char* name;
    std::function<bool()> make;  // puts the thing at file(); false to skip the case
    std::filesystem::path path;  // the store's file
  };
  const std::filesystem::path blocker = dir / "blocker";
  const std::vector<Case> cases = {
      {"a folder",
       [&] { return File::CreateDirectories(file()) && File::WriteAtomic(file() / "keep", "x"); },
       file()},
      // Opening a pipe for reading would wait for a writer forever.
      {"a pipe", [&] { return ::mkfifo(file().c_str(), 0644) == 0; }, file()},
      // A regular file whose read fails (EIO at offset 0) for every user.
      {"a link to a file that cannot be read",
       [&] {
         return ReadFails("/proc/self/mem") && ::symlink("/proc/self/mem", file().c_str()) == 0;
       },
       file()},
      {"a link to nothing", [&] { return ::symlink("absent.json", file().c_str()) == 0; }, file()},
      {"a path through a file", [&] { return File::WriteAtomic(blocker, "x"); },
       blocker / "prefs.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    std::filesystem::remove_all(file(), ec);
    std::filesystem::remove_all(blocker, ec);
    if (!c.make()) {
      ADD_FAILURE() << "cannot set up the case";
      continue;
    }
    const auto before = std::filesystem::symlink_status(c.path, ec).type();
    LogCapture log;
    Prefs::UseFile(c.path);
    EXPECT_FALSE(Prefs::HasKey("x"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Mentions("leaving it as it is"));

    // Changes live for the run, but nothing replaces what is there, and that is said once.
    Prefs::SetInt("after", 1);
    Prefs::SetInt("later", 2);
    EXPECT_EQ(Prefs::GetInt("later"), 2);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(std::filesystem::symlink_status(c.path, ec).type(), before);
    EXPECT_TRUE(AsideFiles().empty());
    if (c.path == file() && before == std::filesystem::file_type::directory) {
      EXPECT_EQ(File::ReadAll(file() / "keep"), "x");
    }
  }
}

// Entries the store cannot use are skipped one by one; the first write, which leaves them out,
// keeps the file as it was aside first, once.
TEST_F(PrefsTest, EntriesOfWrongTypeAreSkippedOneByOneAndKeptAsideBeforeAWrite) {
  const std::string original = R"({
    "int": 5, "float": 2.5, "string": "s",
    "bool": true, "null": null, "list": [1], "object": {"a": 1},
    "tooBig": 2147483648, "tooSmall": -2147483649, "floatOverflow": 1e300
  })";
  ASSERT_TRUE(File::WriteAtomic(file(), original));
  LogCapture log;
  Reopen();
  EXPECT_EQ(Prefs::GetInt("int"), 5);
  EXPECT_EQ(Prefs::GetFloat("float"), 2.5f);
  EXPECT_EQ(Prefs::GetString("string"), "s");
  for (const char* key :
       {"bool", "null", "list", "object", "tooBig", "tooSmall", "floatOverflow"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_TRUE(log.Mentions(std::string("'") + key + "'")) << key;
  }
  EXPECT_EQ(log.Count(LogType::Error), 7);
  EXPECT_TRUE(AsideFiles().empty());

  Prefs::SetInt("new", 1);
  auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(File::ReadAll(dir / aside[0]), original);
  EXPECT_TRUE(log.Mentions("'bool', 'floatOverflow', 'list'"));
  EXPECT_EQ(OnDisk(), json::parse(R"({"int": 5, "float": 2.5, "string": "s", "new": 1})"));
  Prefs::SetInt("new", 2);
  EXPECT_EQ(AsideFiles().size(), 1u);
}

// Values nested past the bound are dropped while the file is read; the entries beside them stay.
TEST_F(PrefsTest, DeepNestingIsDroppedWhileReadingAndTheOtherEntriesKept) {
  for (int depth : {JsonObjectFile::kMaxDepth, JsonObjectFile::kMaxDepth + 1, 100000}) {
    SCOPED_TRACE(depth);
    const std::string deep = std::string(depth, '[') + "1" + std::string(depth, ']');
    ASSERT_TRUE(File::WriteAtomic(file(), R"({"int": 5, "deep": )" + deep + R"(, "s": "x"})"));
    LogCapture log;
    Reopen();
    EXPECT_EQ(Prefs::GetInt("int"), 5);
    EXPECT_EQ(Prefs::GetString("s"), "x");
    EXPECT_FALSE(Prefs::HasKey("deep"));
    EXPECT_TRUE(log.Mentions("'deep'"));
    EXPECT_TRUE(AsideFiles().empty());  // a readable file, not a corrupt one
  }
}

TEST_F(PrefsTest, ValuesTheFileCannotHoldAreRefusedAndTheOldValueKept) {
  Prefs::SetFloat("f", 1.0f);
  Prefs::SetString("s", "ok");
  LogCapture log;
  Prefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  Prefs::SetFloat("f", std::numeric_limits<float>::infinity());
  Prefs::SetString("s", "\xc3\x28");  // broken UTF-8
  Prefs::SetInt("key \xff", 1);
  EXPECT_EQ(log.Count(LogType::Error), 4);
  EXPECT_EQ(Prefs::GetFloat("f"), 1.0f);
  EXPECT_EQ(Prefs::GetString("s"), "ok");
  EXPECT_FALSE(Prefs::HasKey("key \xff"));

  // Later changes still reach the file.
  Prefs::SetInt("later", 2);
  EXPECT_EQ(OnDisk(), json::parse(R"({"f": 1.0, "s": "ok", "later": 2})"));
}

// A run killed between writing a store's temporary and renaming it left the temporary for
// good (a copy of the password, for the credentials): each store removes its own when it next
// opens, and leaves the other store's and a running writer's alone.
TEST(StoreTemporariesTest, EachStoreRemovesTheTemporariesOfItsKilledWritesWhenItOpens) {
  struct Store {
    const char* file;
    std::function<void(const std::filesystem::path&)> open;
    const char* other;
  };
  const std::vector<Store> stores = {
      {"prefs.json",
       [](const std::filesystem::path& f) {
         Prefs::UseFile(f);
         Prefs::GetInt("SaveFlag", 0);
       },
       "credentials.json"},
      {"credentials.json",
       [](const std::filesystem::path& f) {
         CredentialStore::UseFile(f);
         CredentialStore::Get("VarnoskelmarServerMima");
       },
       "prefs.json"},
  };
  const pid_t ended = testing::EndedProcessId();
  for (const Store& store : stores) {
    SCOPED_TRACE(store.file);
    TempFolder dir;
    const std::string stale = testing::WriteTemporary(dir / store.file, ended, 7);
    const std::string running = testing::WriteTemporary(dir / store.file, ::getppid(), 8);
    const std::string other = testing::WriteTemporary(dir / store.other, ended, 7);
    for (const std::string& name : {stale, running, other})
      ASSERT_TRUE(File::WriteAtomic(dir / name, "{\"VarnoskelmarServerMima\": \"secret\"}"));
    LogCapture log;
    store.open(dir / store.file);
    EXPECT_FALSE(File::Exists(dir / stale));
    EXPECT_TRUE(File::Exists(dir / running));
    EXPECT_TRUE(File::Exists(dir / other));
    EXPECT_FALSE(log.Mentions("secret"));
  }
  Prefs::UseMemory();
  CredentialStore::UseMemory();
}

}  // namespace
}  // namespace engine
