/*
 * Runs the asset loader's version check and bundle update against a loopback HTTP server, with the
 * packaged and device version tables in temporary folders. A test writes the tables, sets the
 * server's answers, then calls Run, which steps frames until the check reports a result, a size
 * and a list of paths. Some tests pass that list on to UpdateVersion, which looks the paths up in
 * the server table the check left in the loader, so the check has to come first. What was saved is
 * judged by reading the device table back from disk as text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "WebTestSupport.h"
#include "core/GameSetting.h"
#include "data/assets/AssetLoader.h"
#include "platform/base/File.h"
#include "platform/base/Md5.h"
#include "platform/io/BundleWriter.h"

namespace varnos::testing {
namespace {

using engine::File;
using EResult = AssetLoader::EResult;

// Packs the note as the single entry of a bundle. Different notes give different bytes and so
// different digests, which lets a test tell a new version of a bundle from another one.
std::string Bundle(const std::string& note) {
  engine::BundleWriter writer;
  writer.Add("Note.txt", note);
  return writer.Write().value_or("");
}

std::string Md5(const std::string& s) { return engine::Md5::HexOf(s); }

// The defaults are values that a finished check for no update would not report: a size of 0 or a
// result of NoUpdate can only come from the callback.
struct Check {
  bool done = false;
  VersionResult result = VersionResult::Error;
  float size = -1;
  std::vector<std::string> paths;
};

// The web loader, the root component and the asset loader on one root, a packaged table and the
// server's answers to "get_version.php?" and "assets/VersionNum.txt".
class VersionCheckTest : public ::testing::Test {
 protected:
  // Sub version 3 under main version 107 makes the game version 107003, the number the replies are
  // compared with.
  void SetUp() override {
    loader = w.root->AddComponent<AssetLoader>();
    GameSetting::SetSubVersion(3);
    // A table line holds the short path, version, size, MD5 and a flag. The flag is 1 for a bundle
    // taken from the package and 0 once it has been downloaded; the server's tables leave it out.
    packaged = "config/configpackage.bundle,1,0.5," + Md5("config1") + ",1\n";
    WritePackaged();
  }

  void WritePackaged() { w.folders.Write("VersionNum.txt", packaged); }
  std::string DevicePath() const { return (w.folders.data() / "VersionNum.txt").string(); }
  // A table that cannot be read gives a text no table has, so a missing file cannot pass for an
  // empty one.
  std::string Device() const { return File::ReadAll(DevicePath()).value_or("<none>"); }
  // The folder is made first because it may not exist before the first check. ASSERT_TRUE needs a
  // void function, and a failure leaves only this helper, not the test that called it.
  void WriteDevice(const std::string& text) const {
    File::CreateDirectories(w.folders.data());
    ASSERT_TRUE(File::WriteAtomic(DevicePath(), text));
  }

  // The version reply for main version 107 and the sub version, with the server table's MD5.
  void AnswerVersion(int sub, const std::string& table, const std::string& cmd = "1") {
    server = table;
    // Four fields: version, asset host, command flag and table digest. The version is main * 1000
    // + sub, so sub version 4 is sent as 107004 and differs from the game's 107003 only in its
    // last digits.
    w.server.SetReply(
        "/get_version.php",
        {200, std::to_string(GameSetting::mainVersion() * 1000 + sub) +
                  ",127.0.0.1:" + std::to_string(w.server.port()) + "/," + cmd + "," + Md5(table)});
    // Digest and table agree after this call. A test that wants a bad or hanging table must
    // replace this reply afterwards, since calling AnswerVersion again puts the good one back.
    w.server.SetReply("/assets/VersionNum.txt", {200, table});
  }

  // Starts one check and steps frames until it reports. The callback writes to a local by
  // reference, so it must come before this returns. The wait is checked on its own because a
  // callback that never came would leave the default Error, which some tests expect.
  Check Run() {
    Check c;
    loader->UpdateAssetSize(
        [&](VersionResult r, float size, const std::vector<std::string>& paths) {
          c = {true, r, size, paths};
        });
    EXPECT_TRUE(w.RunUntil([&] { return c.done; }));
    return c;
  }

  WebWorld w;
  // A component of the root object in w; the fixture only points at it.
  AssetLoader* loader = nullptr;
  std::string packaged;
  std::string server;
};

// The device starts without a table here, so the text read back below can only come from the
// packaged lines.
TEST_F(VersionCheckTest, TheSameSubVersionIsNoUpdateAfterTheDeviceTableIsRewritten) {
  AnswerVersion(3, "unused");
  engine::testing::LogCapture log;
  Check c = Run();
  EXPECT_EQ(c.result, VersionResult::NoUpdate);
  EXPECT_EQ(c.size, 0);
  EXPECT_TRUE(c.paths.empty());
  EXPECT_EQ(loader->serverSubVersion, 3);
  EXPECT_EQ(Device(), "config/configpackage.bundle,1,0.5," + Md5("config1") + ",1\n");
  EXPECT_EQ(loader->pathURL(), "http://127.0.0.1:" + std::to_string(w.server.port()) + "/assets/");
  EXPECT_TRUE(w.game->serverCmd());
  EXPECT_TRUE(log.Mentions("serververion = 107003 gameVersion = 107003 cmd = True"));
  // An equal sub version ends the check before the server table is asked for, so "unused" is not
  // fetched.
  EXPECT_EQ(w.server.CountRequests("/assets/VersionNum.txt"), 0u);

  auto posts = w.server.requests();
  ASSERT_EQ(posts.size(), 1u);
  using Pair = std::pair<std::string, std::string>;
  // The pairs are compared in order. The version field carries the main version alone, 107 and not
  // 107003; the sub version is compared on the client.
  EXPECT_EQ(posts[0].fields,
            (std::vector<Pair>{{"account", "player-1"}, {"version", "107"}, {"paltform", "1"}}));

  // The flag: anything but "1" is false.
  AnswerVersion(3, "unused", "0");
  Run();
  EXPECT_FALSE(w.game->serverCmd());
}

// A device table that is a pipe or over the cap is skipped with a log line (never waited on or
// read whole): the check goes on from the packaged table and writes a sound device table.
TEST_F(VersionCheckTest, ADeviceTableThatIsAPipeOrTooLargeIsSkippedAndReplaced) {
  for (bool isPipe : {true, false}) {
    SCOPED_TRACE(isPipe ? "a pipe" : "over the cap");
    File::Remove(DevicePath());
    File::CreateDirectories(w.folders.data());
    // Declared outside the branch so that the pipe is still there while the check runs, and goes
    // away at the end of the pass.
    std::optional<engine::testing::PipeAt> pipe;
    if (isPipe) {
      pipe.emplace(DevicePath());
    } else {
      WriteDevice("");
      // One byte over the cap is the smallest file that must be refused. Growing the file with
      // truncate sets its length without writing that many bytes.
      ASSERT_EQ(::truncate(DevicePath().c_str(), AssetLoader::kMaxVersionTableBytes + 1), 0);
    }
    AnswerVersion(3, "unused");
    engine::testing::LogCapture log;
    EXPECT_EQ(Run().result, VersionResult::NoUpdate);
    EXPECT_TRUE(
        log.Mentions(isPipe ? "it is a pipe"
                            : "larger than " + std::to_string(AssetLoader::kMaxVersionTableBytes)));
    // Nothing of the skipped table is merged, so the result is exactly the packaged text.
    EXPECT_EQ(Device(), packaged);
  }
}

// A run killed before the rename of the device table left its temporary beside it.
TEST_F(VersionCheckTest, TheNextCheckRemovesTheTemporaryOfAKilledTableWrite) {
  WriteDevice(packaged);
  // The temporary's name carries the id of a process that has already ended, which marks it as
  // left behind and not as a write still going on.
  const std::string stale =
      engine::testing::WriteTemporary(DevicePath(), engine::testing::EndedProcessId(), 2);
  const std::filesystem::path temp = w.folders.data() / stale;
  ASSERT_TRUE(File::WriteAtomic(temp, "half a table"));
  AnswerVersion(3, "unused");
  EXPECT_EQ(Run().result, VersionResult::NoUpdate);
  EXPECT_FALSE(File::Exists(temp));
  // The half-written text was neither merged nor moved over the good table.
  EXPECT_EQ(Device(), packaged);
}

// The main version is the reply's number without its last three digits: 108003 gives 108 against
// the game's 107. The device table lacks the packaged bundle, so a merge would have added a line
// and the unchanged text shows that none was saved.
TEST_F(VersionCheckTest, AnotherMainVersionIsBinaryUpdateAndLeavesTheDeviceTable) {
  WriteDevice("kept.bundle,1,1," + Md5("k") + ",0\n");
  w.server.SetReply("/get_version.php", {200, "108003,127.0.0.1/,1," + Md5("x")});
  EXPECT_EQ(Run().result, VersionResult::BinaryUpdate);
  EXPECT_EQ(Device(), "kept.bundle,1,1," + Md5("k") + ",0\n");
}

TEST_F(VersionCheckTest, AShortOrFailedVersionReplyIsAnError) {
  engine::testing::LogCapture log;
  // Three fields where four are expected. Nothing of such a reply is used: the log shows version
  // -1, and cmd is False although the third field is 1.
  w.server.SetReply("/get_version.php", {200, "107003,host/,1"});
  EXPECT_EQ(Run().result, VersionResult::Error);
  EXPECT_TRUE(log.Mentions("serververion = -1 gameVersion = 107003 cmd = False"));

  // The field count is right this time, so it is the number that fails to parse.
  w.server.SetReply("/get_version.php", {200, "not-a-number,host/,1," + Md5("x")});
  EXPECT_EQ(Run().result, VersionResult::Error);

  // The earlier replies logged a version line. Without this the last expectation would find that
  // old line, and it is there to show that a failed request is not parsed at all.
  log.Clear();
  w.server.SetReply("/get_version.php", {500, "down"});
  EXPECT_EQ(Run().result, VersionResult::Error);
  EXPECT_FALSE(log.Mentions("serververion"));
}

TEST_F(VersionCheckTest, PackagedLinesMergeIntoTheDeviceTableByVersion) {
  packaged = "same.bundle,2,1," + Md5("p-same") + ",1\n" +    // equal: device entry kept
             "newer.bundle,5,1.5," + Md5("p-new") + ",1\n" +  // higher: taken, local
             "added.bundle,1,2," + Md5("p-add") + ",1\n";     // missing: added, local
  WritePackaged();
  WriteDevice("same.bundle,2,3," + Md5("d-same") + ",0\n" + "newer.bundle,4,9," + Md5("d-new") +
              ",0\n" + "device.bundle,1,1," + Md5("d-dev") + ",0\n");
  AnswerVersion(3, "unused");
  ASSERT_EQ(Run().result, VersionResult::NoUpdate);
  // The device order is kept and new entries go to the end. newer.bundle rises from 4 to 5 in its
  // place and takes the packaged size, digest and flag; device.bundle, which the package does not
  // have, stays as it was.
  EXPECT_EQ(Device(), "same.bundle,2,3," + Md5("d-same") + ",0\n" + "newer.bundle,5,1.5," +
                          Md5("p-new") + ",1\n" + "device.bundle,1,1," + Md5("d-dev") + ",0\n" +
                          "added.bundle,1,2," + Md5("p-add") + ",1\n");
}

TEST_F(VersionCheckTest, ANewSubVersionListsTheBundlesToDownloadWithTheirSize) {
  // The first line matches the packaged bundle in version and digest, so it needs no download. The
  // other two are unknown to the device, and their sizes add up to 1.5 + 2 = 3.5.
  const std::string table = "config/configpackage.bundle,1,0.5," + Md5("config1") + "\n" +
                            "language/chinese.bundle,2,1.5," + Md5("lang") + "\n" +
                            "Scene/Scene1.bundle,1,2," + Md5("scene") + "\n";
  AnswerVersion(4, table);
  Check c = Run();
  EXPECT_EQ(c.result, VersionResult::ResUpdate);
  EXPECT_FLOAT_EQ(c.size, 3.5f);
  EXPECT_EQ(c.paths, (std::vector<std::string>{"language/chinese.bundle", "Scene/Scene1.bundle"}));
  EXPECT_EQ(loader->serverSubVersion, 4);
  // The whole server table is kept, including the line that needs no download, because the update
  // reads its entries from here.
  EXPECT_EQ(loader->serverBundleVersion.size(), 3u);
  auto requests = w.server.requests();
  // The table is fetched after the version reply, so the last request is the one for the table.
  EXPECT_TRUE(requests.back().query.starts_with("version=0")) << requests.back().query;

  // The same table once the device has every bundle: nothing to download.
  AnswerVersion(4, "config/configpackage.bundle,1,0.5," + Md5("config1") + "\n");
  c = Run();
  // The sub version still differs, 4 against 3, so the result remains ResUpdate. A caller has to
  // look at the list to know whether there is anything to fetch.
  EXPECT_EQ(c.result, VersionResult::ResUpdate);
  EXPECT_EQ(c.size, 0);
  EXPECT_TRUE(c.paths.empty());
}

TEST_F(VersionCheckTest, AServerTableThatFailsOrDiffersFromItsDigestIsAVersionError) {
  engine::testing::LogCapture log;
  AnswerVersion(4, "a.bundle,1,1," + Md5("a") + "\n");
  // Both texts are well-formed tables, so only the digest from the version reply can tell that
  // this is the wrong one.
  w.server.SetReply("/assets/VersionNum.txt", {200, "a.bundle,1,1," + Md5("b") + "\n"});
  EXPECT_EQ(Run().result, VersionResult::VersionError);
  EXPECT_TRUE(log.Mentions("Download Server VersionTable Error: "));

  log.Clear();
  w.server.SetReply("/assets/VersionNum.txt", {404, "gone"});
  EXPECT_EQ(Run().result, VersionResult::VersionError);
  EXPECT_TRUE(log.Mentions("Download Server VersionTable Error: 404"));

  // The served table matches its digest here, yet with the packaged table gone the check fails as
  // well.
  File::Remove(w.folders.assets() / "VersionNum.txt");
  AnswerVersion(4, "x");
  EXPECT_EQ(Run().result, VersionResult::VersionError);
}

// Short paths become file names: a server line outside the expected form is never listed.
TEST_F(VersionCheckTest, MalformedServerLinesAreSkippedAndLogged) {
  const std::string table = "../../escape.bundle,9,1," + Md5("e") + "\n" + "\n" + "ok.bundle,1,1," +
                            Md5("ok") + "\n" + "ok.bundle,2,1," + Md5("again") + "\n" +
                            "bad.bundle,x,1," + Md5("bad") + "\n" + "short.bundle,1\n";
  AnswerVersion(4, table);
  engine::testing::LogCapture log;
  Check c = Run();
  EXPECT_EQ(c.result, VersionResult::ResUpdate);
  EXPECT_EQ(c.paths, std::vector<std::string>{"ok.bundle"});
  // One good line of size 1: the repeat adds neither a second path nor its size.
  EXPECT_FLOAT_EQ(c.size, 1.f);
  EXPECT_TRUE(log.Mentions("The server version table, line 1: not a valid bundle short path"));
  EXPECT_TRUE(log.Mentions("line 4: ok.bundle is listed again"));
}

TEST_F(VersionCheckTest, TheUpdateDownloadsTheListAndRecordsEachFinishedBundle) {
  const std::string config2 = Bundle("config v2"), lang = Bundle("lang");
  // The device has version 1 of the config bundle and no language bundle, so the update has one
  // entry to replace and one to add.
  WriteDevice("config/configpackage.bundle,1,0.5," + Md5("config1") + ",1\n");
  const std::string table = "config/configpackage.bundle,2,1," + Md5(config2) + "\n" +
                            "language/chinese.bundle,1,2," + Md5(lang) + "\n";
  AnswerVersion(4, table);
  w.server.SetReply("/assets/config/configpackage.bundle", {200, config2});
  w.server.SetReply("/assets/language/chinese.bundle", {200, lang});
  Check c = Run();
  ASSERT_EQ(c.paths.size(), 2u);

  std::vector<EResult> results;
  std::vector<float> progress;
  loader->UpdateVersion(
      c.paths, [&](float p) { progress.push_back(p); }, [&](EResult r) { results.push_back(r); });
  ASSERT_TRUE(w.RunUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<EResult>{EResult::Success});
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  // Progress may stand still but must not fall while several bundles load.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // An entry the device already had takes the new version and digest and its flag turns to 0, but
  // it keeps its own size of 0.5. A new entry takes the size from the server's line.
  EXPECT_EQ(Device(), "config/configpackage.bundle,2,0.5," + Md5(config2) + ",0\n" +
                          "language/chinese.bundle,1,2," + Md5(lang) + ",0\n");
  // A successful update drops the server table, so another update needs a new check first.
  EXPECT_TRUE(loader->serverBundleVersion.empty());
}

TEST_F(VersionCheckTest, AFailedBundleFailsTheUpdate) {
  const std::string good = Bundle("good");
  const std::string table =
      "good.bundle,1,1," + Md5(good) + "\n" + "lost.bundle,1,1," + Md5("lost") + "\n";
  AnswerVersion(4, table);
  w.server.SetReply("/assets/good.bundle", {200, good});
  Check c = Run();
  ASSERT_EQ(c.paths.size(), 2u);
  std::vector<EResult> results;
  engine::testing::LogCapture log;
  // The progress callback may be null.
  loader->UpdateVersion(c.paths, nullptr, [&](EResult r) { results.push_back(r); });
  ASSERT_TRUE(w.RunUntil([&] { return !results.empty(); }));
  // Further frames would bring out a second result, as one bundle succeeded and the other failed.
  w.world.Steps(10);
  EXPECT_EQ(results, std::vector<EResult>{EResult::Failed});
  EXPECT_TRUE(log.Mentions("Download: lost.bundle ERROR, Failed"));
  // The finished bundle is recorded; the lost one keeps its line for a later first use.
  EXPECT_NE(Device().find("good.bundle,1,1,"), std::string::npos);
  EXPECT_FALSE(loader->serverBundleVersion.empty());
}

// A hanging asset server ends the check and the update in a failed result, which the launch
// stage turns into its retry notice, instead of a launch that waits for good.
TEST_F(VersionCheckTest, AHangingAssetServerEndsInAFailedResultAfterTheTimeOut) {
  engine::testing::LoopbackHttpServer::Reply hang;
  hang.neverAnswer = true;
  const std::string table = "slow.bundle,1,1," + Md5("slow") + "\n";
  // The limit is counted in seconds of the runtime's manual clock, so the test need not wait for
  // real time.
  loader->downloadTimeout = 1;
  AnswerVersion(4, table);
  w.server.SetReply("/assets/VersionNum.txt", hang);
  engine::testing::LogCapture log;
  EXPECT_EQ(Run().result, VersionResult::VersionError);

  // Puts the good table reply back, so that this check gets as far as listing the bundle.
  AnswerVersion(4, table);
  w.server.SetReply("/assets/slow.bundle", hang);
  Check c = Run();
  ASSERT_EQ(c.paths, std::vector<std::string>{"slow.bundle"});
  std::vector<EResult> results;
  loader->UpdateVersion(c.paths, nullptr, [&](EResult r) { results.push_back(r); });
  ASSERT_TRUE(w.RunUntil([&] { return w.server.CountRequests("/assets/slow.bundle") == 1; }));
  EXPECT_TRUE(results.empty());
  // One step of 1.5 s passes the limit of 1 s. The request has reached the server by now, so the
  // download itself times out.
  w.world.Step(1.5);
  EXPECT_EQ(results, std::vector<EResult>{EResult::Failed});
  EXPECT_TRUE(log.Mentions("Download: slow.bundle ERROR, TimeOut"));
}

TEST_F(VersionCheckTest, AnUpdateOfAPathTheServerDoesNotListFails) {
  std::vector<EResult> results;
  engine::testing::LogCapture log;
  // No check has run, so the server table is empty and the path is unknown. The callback comes
  // inside the call, which is why no frame is stepped.
  loader->UpdateVersion({"never/listed.bundle"}, nullptr, [&](EResult r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<EResult>{EResult::Failed});
  EXPECT_TRUE(log.Mentions("Download: never/listed.bundle ERROR, NotFound"));
}

TEST_F(VersionCheckTest, LoadVersionNumTakesTheServerTableWithoutDigests) {
  // No version reply names the asset host in this test, so it is set by hand.
  loader->assetSeverPath = "127.0.0.1:" + std::to_string(w.server.port());
  loader->Init();
  std::vector<EResult> results;
  w.server.SetReply("/assets/VersionNum.txt",
                    {200, std::string("a.bundle,3,1.5,x\n") + "b.bundle,1,2\n"});
  loader->LoadVersionNum([&](EResult r) { results.push_back(r); });
  ASSERT_TRUE(w.RunUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<EResult>{EResult::Success});
  ASSERT_EQ(loader->assetBundleVersions.size(), 2u);
  // A digest field is accepted but not kept, and a line without one is accepted too, as b.bundle
  // shows.
  EXPECT_EQ((*loader->assetBundleVersions.Find("a.bundle"))->version, 3);
  EXPECT_EQ((*loader->assetBundleVersions.Find("a.bundle"))->md5, "");

  // The old result must go, or the next wait would end at once.
  results.clear();
  w.server.SetReply("/assets/VersionNum.txt", {404, "gone"});
  loader->LoadVersionNum([&](EResult r) { results.push_back(r); });
  ASSERT_TRUE(w.RunUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<EResult>{EResult::Failed});
  // A failed fetch leaves the entries of the last good table in place.
  EXPECT_EQ(loader->assetBundleVersions.size(), 2u);
}

TEST_F(VersionCheckTest, WithoutTheLocalCacheThereIsNoVersionHandling) {
  loader->enableAssetBundleLocalCache = false;
  bool called = false;
  loader->UpdateAssetSize([&](VersionResult r, float, const std::vector<std::string>&) {
    called = true;
    EXPECT_EQ(r, VersionResult::NoUpdate);
  });
  // Checked without stepping a frame: the callback is called before UpdateAssetSize returns.
  EXPECT_TRUE(called);
  EXPECT_TRUE(w.server.requests().empty());
  std::vector<EResult> results;
  loader->UpdateVersion({}, nullptr, [&](EResult r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<EResult>{EResult::Success});
}

}  // namespace
}  // namespace varnos::testing
