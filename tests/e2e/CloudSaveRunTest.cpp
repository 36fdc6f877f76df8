// The cloud save, the real client against the real stand-in servers: a save uploaded from one
// run comes back byte for byte into a device whose local save was removed, and the next start
// finds the town and the cell it left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/File.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"
#include "tests/e2e/StateLog.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::testing::TempFolder;

constexpr auto kLimit = 90s;  // the sanitizer build is slow on a loaded machine

class CloudSaveRunTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(clientData()); }
  fs::path clientData() const { return dir / "client"; }

  // Runs the client until its output (`out`) or its log holds `until`, then stops it as a
  // person would; its state lines.
  std::string Run(LocalServers& servers, const std::string& input, const std::string& until,
                  bool out) {
    ChildProcess client(
        VARNOS_EXECUTABLE,
        {"--headless", "--data-dir", clientData().string(), "--web-server", servers.webUrl(),
         "--asset-server", servers.assetUrl(), "--input", Source(input), "--log-state"});
    const bool reached = out ? client.WaitForOut(until, kLimit) : client.WaitForErr(until, kLimit);
    const int status = client.Stop(SIGTERM, 30s);
    EXPECT_TRUE(reached) << input << "\n" << client.out() << client.err();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client.err();
    return client.out();
  }

  // The account's save folders on the device ("<account>_<server>").
  std::vector<fs::path> SaveFolders() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(clientData()))
      if (e.is_directory() && e.path().filename().string().find('_') != std::string::npos)
        out.push_back(e.path());
    return out;
  }
  // The record files (what a package carries), by path.
  static std::map<std::string, std::string> Records(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file() && e.path().extension() == ".data")
        out[fs::relative(e.path(), folder).string()] = engine::File::ReadAll(e.path()).value_or("");
    return out;
  }

  TempFolder dir;
};

TEST_F(CloudSaveRunTest, AnUploadedSaveComesBackWhereTheLocalOneWasRemoved) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const std::string walked = "[state] map Scene1\n[state] cell 3 9\n";
  ASSERT_NE(Run(servers, "input/cloud-walk.txt", "[state] cell 3 12\n", true).find(walked),
            std::string::npos);
  const std::vector<fs::path> folders = SaveFolders();
  ASSERT_EQ(folders.size(), 1u);
  const auto saved = Records(folders[0]);
  ASSERT_FALSE(saved.empty());

  Run(servers, "input/cloud-upload.txt", "UploadData: the save was uploaded", false);
  // Kept by the server under the account's id.
  EXPECT_TRUE(fs::exists(dir / "servers" / "records" / "1.record"));

  fs::remove_all(folders[0]);
  Run(servers, "input/cloud-download.txt", "UploadData: the save was restored", false);
  // Compared whole, not printed: the records are ciphered bytes.
  EXPECT_TRUE(Records(folders[0]) == saved);

  // The next start is in the town, on the cell the first run left.
  const std::string back = Run(servers, "input/warm-start.txt", "[state] cell 3 12\n", true);
  EXPECT_NE(back.find("[state] map Scene1\n[state] cell 3 12\n"), std::string::npos) << back;
}

}  // namespace
}  // namespace varnos::e2e
