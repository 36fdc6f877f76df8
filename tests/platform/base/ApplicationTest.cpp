/*
 * Checks how the platform layer picks its data and asset folders, and how its quit flag, fixed
 * settings and URL opening behave. The state under test is static and shared by the whole process,
 * so the tests that change it put it back before they end. Environment guards and temporary
 * folders supply the inputs, and the expected paths are built from the same temporary folder.
 */
#include "platform/base/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/File.h"
#include "tests/support/base/StorageFixtures.h"

namespace engine {
namespace {

using testing::EnvGuard;
using testing::LogCapture;
using testing::TempFolder;

TEST(ApplicationTest, PersistentDataPathResolutionOrder) {
  TempFolder dir;
  EnvGuard xdg("XDG_DATA_HOME");
  EnvGuard home("HOME");
  home.Set((dir / "home").string());
  const std::string fromHome = (dir / "home" / ".local" / "share" / "varnoskelmar").string();
  const std::string fromXdg = (dir / "xdg" / "varnoskelmar").string();
  const std::string fromFlag = (dir / "flag" / "data").string();

  struct Case {
    const char* name;
    std::optional<std::string> xdgValue;
    std::string flag;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"flag wins over the environment", (dir / "xdg").string(), fromFlag, fromFlag},
      {"XDG_DATA_HOME", (dir / "xdg").string(), "", fromXdg},
      {"relative XDG_DATA_HOME is ignored", "relative/data", "", fromHome},
      {"empty XDG_DATA_HOME is ignored", "", "", fromHome},
      {"HOME", std::nullopt, "", fromHome},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.xdgValue) {
      xdg.Set(*c.xdgValue);
    } else {
      xdg.Unset();
    }
    // Setting the path, even to an empty string, drops the folder resolved for the previous case,
    // so the next read looks at the environment again.
    Application::SetPersistentDataPath(c.flag);
    std::string path = Application::persistentDataPath();
    EXPECT_EQ(path, c.expected);
    EXPECT_TRUE(File::IsDirectory(path));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }

  // The folder is fixed at first use; a later change of the environment does not move it.
  xdg.Set((dir / "xdg").string());
  // The last case resolved through HOME, so that folder must still be returned although
  // XDG_DATA_HOME is now set.
  EXPECT_EQ(Application::persistentDataPath(), fromHome);
  Application::SetPersistentDataPath("");
  EXPECT_EQ(Application::persistentDataPath(), fromXdg);
  Application::SetPersistentDataPath("");
}

TEST(ApplicationTest, RelativeDataFolderIsMadeAbsolute) {
  TempFolder dir;
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  Application::SetPersistentDataPath("./run/../data");
  // The working directory is restored before the path is first read, so the test passes only if
  // the relative path was bound to the folder current at the time of the set call. "./run/../data"
  // must also collapse to "data", although "run" is not created here.
  std::filesystem::current_path(cwd);
  EXPECT_EQ(Application::persistentDataPath(), (dir / "data").string());
  EXPECT_TRUE(File::IsDirectory(dir / "data"));
  Application::SetPersistentDataPath("");
}

TEST(ApplicationTest, PackagedAssetsBesideTheExecutable) {
  // On Linux this link names the running binary, which makes the expected folder independent of
  // the working directory.
  auto exe = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(Application::packagedAssetsPath(), (exe.parent_path() / "assets").string());
  Application::SetPackagedAssetsPath("/opt/game/assets");
  EXPECT_EQ(Application::packagedAssetsPath(), "/opt/game/assets");
  // An empty path removes the override and brings back the folder beside the executable.
  Application::SetPackagedAssetsPath("");
  EXPECT_EQ(Application::packagedAssetsPath(), (exe.parent_path() / "assets").string());
}

TEST(ApplicationTest, FlagsSettingsAndOpenUrl) {
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::systemLanguage(), "English");
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_FALSE(Application::isPaused());

  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  // Without the reset, the request would stay set for later tests in the same process.
  Application::ResetQuit();
  EXPECT_FALSE(Application::quitRequested());

  LogCapture log;
  Application::OpenURL("https://example.org/app?id=1");
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message, "OpenURL: https://example.org/app?id=1");
  EXPECT_EQ(log.records()[0].type, LogType::Log);
}

}  // namespace
}  // namespace engine
