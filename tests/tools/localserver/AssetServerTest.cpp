/*
 * Tests the asset server from both sides: by plain requests to its addresses, and through the
 * client's own AssetLoader, which compares versions and downloads bundles. SetUp fetches the
 * version table once; the tests take expected digests from that copy and derive the client's
 * packaged table from it. The outcome of a version check depends on that packaged table and on the
 * sub version in GameSetting, so both are set before RunCheck. The last two tests call AssetServer
 * directly, with no server running.
 */
#include <gtest/gtest.h>

#include "LocalServerTestSupport.h"
#include "core/GameSetting.h"
#include "data/assets/AssetLoader.h"
#include "platform/base/File.h"
#include "platform/base/Md5.h"
#include "platform/io/Bundle.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tools/localserver/AssetServer.h"

namespace varnos::testing {
namespace {

using EResult = AssetLoader::EResult;

// Splits the table into lines and the lines into comma-separated fields. Empty lines are dropped
// but empty fields are kept: "a,,1" gives three. Callers index up to f[3] unchecked, so the served
// table needs at least four fields on each line.
std::vector<std::vector<std::string>> TableLines(const std::string& table) {
  std::vector<std::vector<std::string>> out;
  std::size_t start = 0;
  while (start < table.size()) {
    std::size_t end = table.find('\n', start);
    // A last line without a line break ends at the end of the text; start then lies past it and
    // the loop stops.
    if (end == std::string::npos) end = table.size();
    std::string line = table.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::size_t at = 0;
    for (std::size_t cut; (cut = line.find(',', at)) != std::string::npos; at = cut + 1)
      f.push_back(line.substr(at, cut - at));
    f.push_back(line.substr(at));
    out.push_back(f);
  }
  return out;
}

class AssetServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the bodies can rely on the
    // loader and the table.
    ASSERT_TRUE(w.started);
    loader = w.web.root->AddComponent<AssetLoader>();
    table = w.Get(w.AssetUrl("VersionNum.txt?version=0.25"));
    ASSERT_NE(table, "<error>");
  }
  // The client's packaged table: the server's bundles, at the versions given.
  void WritePackaged(int version) {
    // Only the version and the last field are rewritten. With version 0,
    // "a.bundle,3,900,<digest>,1" becomes "a.bundle,0,900,<digest>,1".
    std::string packaged;
    for (const auto& f : TableLines(table))
      packaged += f[0] + "," + std::to_string(version) + "," + f[2] + "," + f[3] + ",1\n";
    w.web.folders.Write("VersionNum.txt", packaged);
  }
  struct Check {
    bool done = false;
    VersionResult result = VersionResult::Error;
    std::vector<std::string> paths;
  };
  // Steps the client until the callback has filled the local result. If it never comes, the result
  // stays at Error, which no caller expects. EXPECT is used because ASSERT cannot return from a
  // function that has a value to return.
  Check RunCheck() {
    Check c;
    loader->UpdateAssetSize([&](VersionResult r, float, const std::vector<std::string>& paths) {
      c = {true, r, paths};
    });
    EXPECT_TRUE(w.web.RunUntil([&] { return c.done; }));
    return c;
  }

  ServerWorld w;
  AssetLoader* loader = nullptr;
  std::string table;
};

TEST_F(AssetServerTest, TheVersionReplyPromisesTheTableItServes) {
  const std::string reply = w.Post("get_version.php?", {{"version", "107"}, {"paltform", "1"}});
  EXPECT_EQ(reply, "107000,127.0.0.1:" + std::to_string(w.server.assetPort()) + "/,0," +
                       engine::Md5::HexOf(table));
  // Compared with the file on disk byte for byte, since even a changed line ending would alter the
  // digest promised in the reply.
  EXPECT_EQ(table, *engine::File::ReadAll(std::string(VARNOS_ASSETS_DIR) + "/VersionNum.txt"));

  // The client's own check: the same sub version needs nothing.
  WritePackaged(1);
  GameSetting::SetSubVersion(0);
  EXPECT_EQ(RunCheck().result, VersionResult::NoUpdate);
}

TEST_F(AssetServerTest, TheClientDownloadsEveryBundleWithItsDigest) {
  // Older packaged bundles and another sub version: the client fetches the table, checks its
  // digest against the version reply and lists every bundle for download.
  WritePackaged(0);
  GameSetting::SetSubVersion(4);
  LogCapture log;
  Check c = RunCheck();
  ASSERT_EQ(c.result, VersionResult::ResUpdate) << log.All();
  const auto lines = TableLines(table);
  ASSERT_EQ(c.paths.size(), lines.size());

  // A list instead of a single value, so the comparison also notices a callback that came more
  // than once.
  std::vector<EResult> results;
  loader->UpdateVersion(c.paths, nullptr, [&](EResult r) { results.push_back(r); });
  ASSERT_TRUE(w.web.RunUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<EResult>{EResult::Success}) << log.All();

  std::shared_ptr<engine::Bundle> config;
  bool done = false;
  loader->DownLoad(
      "config/configpackage.bundle",
      [&](AssetRequest& www, EResult r) {
        if (r == EResult::Success) config = www.assetBundle();
        // Set on failure too, so the wait ends at once and the check of config reports the problem
        // instead of a timeout.
        done = true;
      },
      nullptr, WWWExistType::NotExist);
  ASSERT_TRUE(w.web.RunUntil([&] { return done; }));
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->Contains("PartnerTable"));

  // Fetches each bundle again without the loader, so the digests are checked independently of the
  // client's code.
  for (const auto& f : lines) EXPECT_EQ(engine::Md5::HexOf(w.Get(w.AssetUrl(f[0]))), f[3]) << f[0];
  // The sub version outlives the fixture, so it is put back for later tests.
  GameSetting::SetSubVersion(0);
}

TEST_F(AssetServerTest, OnlyTheListedBundlesAreReachable) {
  LogCapture log;
  // Tries a step upwards, plain and with the dots percent-encoded, then a folder, a bundle without
  // its extension, an unlisted name and an absolute path.
  for (const char* path : {"../VersionNum.txt", "%2e%2e/VersionNum.txt", "Resources",
                           "config/configpackage", "nothing.bundle", "/etc/passwd"})
    EXPECT_EQ(w.Get(w.AssetUrl(path)), "<error>") << path;
  // SetUp got this same table through AssetUrl; directly under the root of the port it must not be
  // found.
  EXPECT_EQ(w.Get("http://127.0.0.1:" + std::to_string(w.server.assetPort()) + "/VersionNum.txt"),
            "<error>");
  EXPECT_TRUE(log.WaitFor("-> 404"));
}

TEST(AssetServerLoadTest, BundlesThatBreakTheTableAreNotServed) {
  engine::testing::TempFolder folder;
  // A subfolder, so that "../outside.bundle" leaves the assets but still lands inside the
  // temporary folder.
  const std::filesystem::path assets = folder.path() / "assets";
  auto write = [&](const std::string& path, const std::string& bytes) {
    engine::File::CreateDirectories((assets / path).parent_path());
    ASSERT_TRUE(engine::File::WriteAtomic(assets / path, bytes));
  };
  write("good.bundle", "good");
  write("changed.bundle", "changed after packing");
  write("../outside.bundle", "outside");
  // One good entry and four that each break differently. The digest of the outside bundle is
  // correct, so its path alone must get it refused. Load still succeeds, skipping the bad entries,
  // and counts 1.
  write("VersionNum.txt", "good.bundle,1,1," + engine::Md5::HexOf("good") + ",1\n" +
                              "changed.bundle,1,1," + engine::Md5::HexOf("as packed") + ",1\n" +
                              "../outside.bundle,1,1," + engine::Md5::HexOf("outside") + ",1\n" +
                              "missing.bundle,1,1," + engine::Md5::HexOf("x") + ",1\n" +
                              "short,1\n\n");
  LogCapture log;
  localserver::AssetServer server;
  ASSERT_TRUE(server.Load(assets));
  EXPECT_EQ(server.bundleCount(), 1u);
  EXPECT_TRUE(log.Contains("digest differs from the table: changed.bundle"));
  EXPECT_TRUE(log.Contains("not served: ../outside.bundle"));
  EXPECT_TRUE(log.Contains("bundle missing: missing.bundle"));
  // Without a table to read, Load itself fails.
  EXPECT_FALSE(server.Load(assets / "none"));
}

TEST(AssetServerLoadTest, ShortPaths) {
  using localserver::AssetServer;
  // Folders, capitals and blanks are allowed in a path. The table's own name is refused below
  // although it is a plain relative path, because it is not a bundle.
  for (const char* ok : {"config/configpackage.bundle", "a.bundle", "Scene/Town 1.bundle"})
    EXPECT_TRUE(AssetServer::IsShortPath(ok)) << ok;
  for (const char* bad :
       {"", "/abs.bundle", "../x", "a/../b", "a//b", "./a", "a\\b", "a/", "VersionNum.txt"})
    EXPECT_FALSE(AssetServer::IsShortPath(bad)) << bad;
}

}  // namespace
}  // namespace varnos::testing
