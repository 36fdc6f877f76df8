/*
 * Exercises the two folder checks that answer in text: an empty string when the folder will serve,
 * otherwise the reason it will not. Each test builds its own tree in a TempFolder, points
 * CheckData or CheckAssets at a path and compares the answer. The data check may create what is
 * missing, while a missing assets folder is only reported. The asset test takes its files from
 * Folders::kRequiredAssets, so it follows that table.
 */
#include "app/Folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/base/File.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos {
namespace {

using engine::File;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

TEST(FoldersTest, DataFolderIsCreatedPrivateWhenMissing) {
  TempFolder dir;
  const fs::path data = dir / "a" / "b" / "data";
  EXPECT_EQ(Folders::CheckData(data), "");
  struct stat st {};
  ASSERT_EQ(::stat(data.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask drops the file type and keeps the permission bits: all for the owner, none for group
  // and others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(File::List(data).empty());    // the write probe is gone
  EXPECT_EQ(Folders::CheckData(data), "");  // and an existing folder passes
}

// Tests run as root, where permission bits do not stop a write: the failures are ones root
// meets too.
TEST(FoldersTest, FoldersThatCannotServeSayWhy) {
  TempFolder dir;
  ASSERT_TRUE(File::WriteAtomic(dir / "file", "x"));
  struct Case {
    const char* name;
    std::function<std::string(const fs::path&)> check;
    fs::path folder;
    std::string why;
  };
  const Case cases[] = {
      {"data in a regular file", Folders::CheckData, dir / "file", "it is not a folder"},
      {"data below a regular file", Folders::CheckData, dir / "file" / "data",
       "a folder on its path is not a folder"},
      {"data where nothing can be written", Folders::CheckData, "/proc/self",
       "cannot write in it: "},
      {"assets missing", Folders::CheckAssets, dir / "absent", "it does not exist"},
      {"assets in a regular file", Folders::CheckAssets, dir / "file", "it is not a folder"},
      {"assets below a regular file", Folders::CheckAssets, dir / "file" / "assets",
       "a folder on its path is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why = c.check(c.folder);
    // Only the start is compared, since the /proc/self reason goes on after its colon with text
    // the table does not fix.
    EXPECT_TRUE(why.starts_with(c.why)) << why;
  }
  // A check pointed at the file, or below it, must not have replaced or emptied it.
  EXPECT_EQ(File::ReadAll(dir / "file"), "x");
}

TEST(FoldersTest, AssetsMustHoldEachFileTheClientCannotStartWithout) {
  TempFolder dir;
  for (const Folders::Required& file : Folders::kRequiredAssets) {
    ASSERT_TRUE(File::CreateDirectories((dir / file.path).parent_path()));
    ASSERT_TRUE(File::WriteAtomic(dir / file.path, "{}"));
  }
  EXPECT_EQ(Folders::CheckAssets(dir.path()), "");
  for (const Folders::Required& file : Folders::kRequiredAssets) {
    SCOPED_TRACE(file.path);
    fs::rename(dir / file.path, dir / "aside");
    EXPECT_EQ(Folders::CheckAssets(dir.path()),
              "it lacks " + std::string(file.path) + " (" + file.what + ")");
    // A folder of that name is no file either.
    fs::create_directory(dir / file.path);
    EXPECT_EQ(Folders::CheckAssets(dir.path()),
              "it lacks " + std::string(file.path) + " (" + file.what + ")");
    // The folder has to go first: a rename cannot put a regular file over a directory.
    fs::remove(dir / file.path);
    fs::rename(dir / "aside", dir / file.path);
  }
}

}  // namespace
}  // namespace varnos
