#include "platform/base/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/File.h"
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

class CredentialStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { CredentialStore::UseFile(file()); }
  void TearDown() override { CredentialStore::UseMemory(); }
  std::filesystem::path file() const { return dir / "credentials.json"; }
  void Reopen() { CredentialStore::UseFile(file()); }

  TempFolder dir;
};

TEST_F(CredentialStoreTest, FileIsPrivateFromCreationAndAfterEveryWrite) {
  CredentialStore::Set("VarnoskelmarOnlyKey", "k1");
  EXPECT_EQ(ModeOf(file()), 0600u);

  ::chmod(file().c_str(), 0644);
  CredentialStore::Set("VarnoskelmarServerMima", "p1");
  EXPECT_EQ(ModeOf(file()), 0600u);

  // A file found readable by others is narrowed when it is opened, before any write.
  ::chmod(file().c_str(), 0664);
  LogCapture log;
  Reopen();
  EXPECT_EQ(CredentialStore::Get("VarnoskelmarOnlyKey"), "k1");
  EXPECT_EQ(ModeOf(file()), 0600u);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(CredentialStoreTest, EntriesSurviveReopeningAndDeleteForgets) {
  EXPECT_FALSE(CredentialStore::Has("VarnoskelmarOnlyKey"));
  EXPECT_EQ(CredentialStore::Get("VarnoskelmarOnlyKey"), std::nullopt);
  CredentialStore::Set("VarnoskelmarOnlyKey", "0f8fad5b-d9cb-469f-a165-70867728950e");
  CredentialStore::Set("VarnoskelmarServerMima", "");
  CredentialStore::Set("VarnoskelmarServerMima", "pass \"word\"");

  Reopen();
  EXPECT_EQ(CredentialStore::Get("VarnoskelmarOnlyKey"), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(CredentialStore::Get("VarnoskelmarServerMima"), "pass \"word\"");
  CredentialStore::Delete("VarnoskelmarServerMima");
  CredentialStore::Delete("never there");

  Reopen();
  EXPECT_FALSE(CredentialStore::Has("VarnoskelmarServerMima"));
  EXPECT_TRUE(CredentialStore::Has("VarnoskelmarOnlyKey"));
}

TEST_F(CredentialStoreTest, SecretsNeverReachTheLog) {
  const std::string secret = "hunter2-secret";
  LogCapture log;

  // A corrupt file: moved aside with its bytes and its private mode.
  const std::string corrupt = "{\"VarnoskelmarServerMima\": \"" + secret + "\", oops";
  ASSERT_TRUE(File::WriteAtomic(file(), corrupt, 0600));
  Reopen();
  EXPECT_FALSE(CredentialStore::Has("VarnoskelmarServerMima"));
  std::vector<std::string> aside;
  for (const std::string& name : File::List(dir.path())) {
    if (name.starts_with("credentials.json.corrupt-")) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(File::ReadAll(dir / aside[0]), corrupt);
  EXPECT_EQ(ModeOf(dir / aside[0]), 0600u);

  // Entries of the wrong type, and a value that cannot be stored. The first write keeps the
  // file as it was aside first (privately: it holds secrets).
  const std::string wrongType = "{\"a\": [\"" + secret + "\"], \"b\": \"ok\"}";
  ASSERT_TRUE(File::WriteAtomic(file(), wrongType, 0600));
  Reopen();
  EXPECT_FALSE(CredentialStore::Has("a"));
  EXPECT_EQ(CredentialStore::Get("b"), "ok");
  CredentialStore::Set("b", secret + "\xff");
  CredentialStore::Set("name \xff", secret);
  EXPECT_EQ(CredentialStore::Get("b"), "ok");
  EXPECT_FALSE(CredentialStore::Has("name \xff"));
  CredentialStore::Set("c", "later");
  Reopen();
  EXPECT_EQ(CredentialStore::Get("c"), "later");
  EXPECT_FALSE(CredentialStore::Has("a"));
  aside.clear();
  for (const std::string& name : File::List(dir.path())) {
    if (name.starts_with("credentials.json.corrupt-") && File::ReadAll(dir / name) == wrongType)
      aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ModeOf(dir / aside[0]), 0600u);

  EXPECT_EQ(log.Count(LogType::Error), 4);
  EXPECT_FALSE(log.Mentions(secret));
}

// A login must survive both: a number the parser cannot hold sets the file aside (it used to
// end the process on every start), and a file that cannot be read is never replaced.
TEST_F(CredentialStoreTest, OutOfRangeNumbersSetTheFileAsideAndUnreadableFilesStay) {
  const std::string stored = "{\"VarnoskelmarOnlyKey\": \"k1\", \"n\": 1e400}";
  ASSERT_TRUE(File::WriteAtomic(file(), stored, 0600));
  LogCapture log;
  Reopen();
  EXPECT_FALSE(CredentialStore::Has("VarnoskelmarOnlyKey"));
  EXPECT_TRUE(log.Mentions("out of range"));
  int aside = 0;
  for (const std::string& name : File::List(dir.path())) {
    if (!name.starts_with("credentials.json.corrupt-")) continue;
    ++aside;
    EXPECT_EQ(File::ReadAll(dir / name), stored);
  }
  EXPECT_EQ(aside, 1);

  // A folder stands where the file should be (as root, permission bits would not stop a read).
  ASSERT_TRUE(File::CreateDirectories(file()));
  log.Clear();
  Reopen();
  EXPECT_FALSE(CredentialStore::Has("VarnoskelmarOnlyKey"));
  CredentialStore::Set("VarnoskelmarServerMima", "p1");
  EXPECT_EQ(CredentialStore::Get("VarnoskelmarServerMima"), "p1");  // for this run only
  EXPECT_TRUE(File::IsDirectory(file()));
  EXPECT_EQ(log.Count(LogType::Error), 2);  // unreadable, and changes not stored
  EXPECT_FALSE(log.Mentions("p1"));
}

TEST(CredentialStoreMemoryTest, KeepsEntriesInMemoryOnly) {
  CredentialStore::UseMemory();
  CredentialStore::Set("n", "v");
  EXPECT_EQ(CredentialStore::Get("n"), "v");
  CredentialStore::UseMemory();
  EXPECT_FALSE(CredentialStore::Has("n"));
}

}  // namespace
}  // namespace engine
