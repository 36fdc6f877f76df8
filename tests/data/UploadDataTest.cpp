/*
 * Runs the cloud save and log transfers of AssetLoader and UploadData against a loopback HTTP
 * server. The fixture points MainGame's static address and credentials at that server and installs
 * the poster, the packing, a fixed clock and recording UI hooks. A test then scripts replies,
 * starts an operation and steps the world until a callback has filled a local variable. Packages
 * are built here byte by byte, so the reader is checked without relying on the code that writes
 * them. Results are read back from the requests the server recorded, the files on disk and the
 * list of UI calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/UploadData.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/IWebPoster.h"
#include "data/save/GameDataBase.h"
#include "data/tables/GameParamData.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Md5.h"
#include "platform/base/Prefs.h"
#include "platform/io/WebRequest.h"
#include "tests/data/LogCapture.h"
#include "tests/data/SaveTestSupport.h"
#include "tests/support/io/LoopbackHttpServer.h"

namespace varnos::testing {
namespace {

using engine::File;
using Result = AssetLoader::EResult;
using Reply = engine::testing::LoopbackHttpServer::Reply;
namespace fs = std::filesystem;

// The account web server's form posts as the web loader makes them (the account first).
class PlainPoster : public IWebPoster {
 public:
  // The account goes in ahead of the caller's fields, so it is recorded as field 0 and the
  // caller's first field as field 1. The tests index the recorded fields by that order.
  void Post(const std::string& head, const Fields& fields, Callback callback) override {
    engine::WebForm form;
    form.AddField("account", MainGame::gameServerID());
    for (const auto& [name, value] : fields) form.AddField(name, value);
    auto request = engine::WebRequest::Post(MainGame::wwwIp() + head, std::move(form));
    // The callback is captured by copy because the request completes after Post has returned. An
    // empty error text counts as success, and the request is handed over in both cases so the
    // caller can read the reply.
    request->SetOnComplete([callback](engine::WebRequest& r) {
      if (callback) callback(r.error().empty(), &r);
    });
    request->Send();
  }
};

// Writes the low byte first: 300 is 0x12C and becomes 2C 01 00 00. The value is made unsigned
// before the shift, so -1 gives four FF bytes, which the negative-length case needs.
std::string Int32(std::int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i)
    out += static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xFF);
  return out;
}
// A package of (path, data) entries after a header.
std::string Package(const std::vector<std::pair<std::string, std::string>>& entries,
                    const std::string& header = "header") {
  // After the header, an entry is its total length, its path length, the path and then the data.
  // For "ok.data" holding "x" that is 8, 7, "ok.data", "x". The data length is not stored: it is
  // the total minus the path length.
  std::string out = Int32(static_cast<std::int32_t>(header.size())) + header;
  for (const auto& [path, data] : entries)
    out += Int32(static_cast<std::int32_t>(path.size() + data.size())) +
           Int32(static_cast<std::int32_t>(path.size())) + path + data;
  return out;
}

// The account's save folders over a fake account web server, with the asset loader, the
// packing installed and a clock of the test's own.
class UploadDataTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MainGame::SetWwwIp(server.Url());
    MainGame::SetGameServerID("player-7");
    MainGame::SetGameServerMima("secret-7");
    IWebPoster::SetCurrent(&poster);
    auto param = std::make_shared<GameParamData>();
    // The upload sends this number as text in its "version" field, where the first test expects
    // "12".
    param->gameVersion = 12;
    GameParamData::Instance = param;
    loader = engine::GameObject::Create("root")->AddComponent<AssetLoader>();
    UploadData::Install();
    UploadData::localClock = [this] { return now; };
    // The hooks append one line per call to `shown`, so a test can compare the order of UI calls
    // as one list. A notice keeps its first parameter only, as in "notice 144 60min".
    UploadData::ui = UploadData::Ui{
        [this](std::int32_t id, const std::vector<std::string>& params) {
          shown.push_back("notice " + std::to_string(id) + (params.empty() ? "" : " " + params[0]));
        },
        [this](std::int32_t id, std::function<void()> confirm) {
          shown.push_back("confirm " + std::to_string(id));
          // The confirmation is stored instead of run, so a test decides when the player agrees.
          lastConfirm = std::move(confirm);
        },
        [this](bool open) { shown.push_back(open ? "wait" : "done"); },
        [](std::int32_t seconds) { return std::to_string(seconds / 60) + "min"; }};
  }
  void TearDown() override {
    // The poster is a member of the fixture and is destroyed after TearDown, so the static pointer
    // to it is cleared first.
    IWebPoster::SetCurrent(nullptr);
    SaveTest::TearDown();
  }

  std::string Permanent() const { return GameDataBase::dontClearChacePath(); }
  // The sample save folder, copied into the account's permanent folder.
  void CopySample() {
    const fs::path sample = fs::path(VARNOS_SOURCE_DIR) / "tests/data/cloudsave/Cache";
    fs::create_directories(Permanent());
    fs::copy(sample, Permanent(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    // Directory iteration has no fixed order. Sorting the relative paths lets two listings be
    // compared with ==, which is how the tests show that a refused package changed nothing.
    for (const auto& e : fs::recursive_directory_iterator(Permanent()))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), Permanent()).string());
    std::sort(out.begin(), out.end());
    return out;
  }
  template <class Done>
  void RunUntil(Done done) {
    // Gives up after 3000 rounds, at least three seconds, so a lost reply fails the test instead
    // of hanging it. The sleep leaves the server and the sockets time to work between steps.
    for (int i = 0; i < 3000 && !done(); ++i) {
      world->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // ASSERT_TRUE returns from this helper only and the calling test runs on. The predicate is
    // evaluated once more here, so it must have no side effects.
    ASSERT_TRUE(done());
  }
  // Downloads with the server giving that reply to "getRecord.php" and the package's digest.
  std::pair<Result, std::int32_t> Download(const std::string& record, const std::string& md5) {
    server.QueueReply("/getMd5.php", Reply{200, md5});
    server.QueueReply("/getRecord.php", Reply{200, record, "application/octet-stream"});
    server.QueueReply("/RecordTimeStamp.php", Reply{200, "1700000000"});
    std::optional<std::pair<Result, std::int32_t>> got;
    loader->DownLoadingGamedata([&](Result r, std::int32_t wait) { got = {r, wait}; }, nullptr);
    RunUntil([&] { return got.has_value(); });
    // Unknown with a wait of 0 stands for a callback that never came, which keeps that apart from
    // the outcomes the tests expect.
    return got.value_or(std::pair{Result::Unknown, 0});
  }

  engine::testing::LoopbackHttpServer server;
  PlainPoster poster;
  AssetLoader* loader = nullptr;
  // Time does not move by itself here, so the stored upload time can be compared exactly.
  std::int64_t now = 63'800'000'000;
  std::vector<std::string> shown;
  std::function<void()> lastConfirm;
  LogCapture log;
};

TEST_F(UploadDataTest, AnUploadPostsThePackagedSaveWithTheAccountsCredentials) {
  CopySample();
  server.SetReply("/setRecord.php", Reply{200, "success"});
  std::optional<Result> got;
  loader->UploadingGamedata([&](Result r) { got = r; }, nullptr);
  // A second upload while one runs is refused and said to be.
  std::optional<Result> refused;
  loader->UploadingGamedata([&](Result r) { refused = r; }, nullptr);
  // The refusal is checked before the world is stepped, so it must arrive inside the call itself.
  // The single recorded request below shows that the refused upload sent nothing.
  EXPECT_EQ(refused, Result::Failed);
  RunUntil([&] { return got.has_value(); });
  EXPECT_EQ(got, Result::Success);
  EXPECT_EQ(UploadData::LastUploadTime(), now);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& post = requests[0];
  ASSERT_EQ(post.binaryFields.size(), 1u);
  const std::string package = post.binaryFields[0].bytes;
  std::vector<std::string> names;
  for (const auto& [name, value] : post.fields) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"account", "password", "version", "md5_cont", "md5_uid"}));
  EXPECT_EQ(post.fields[1].second, "secret-7");
  EXPECT_EQ(post.fields[2].second, "12");
  // The digest is taken over the package bytes as the server received them, so a change to the
  // package after hashing would show up here.
  EXPECT_EQ(post.fields[3].second, engine::Md5::HexOf(package));
  EXPECT_EQ(post.fields[4].second,
            engine::Md5::HexOf(std::string("player-7") + AssetLoader::kUidText));
  // Only the record files, with their paths, and a header of the wrapped key.
  auto entries = UploadData::ReadPackage(package);
  ASSERT_TRUE(entries);
  std::vector<std::string> paths;
  for (const auto& e : *entries) paths.push_back(e.path);
  // The order counts as well as the names. It is byte order of the paths: '5' sorts before 'D',
  // and '7' before '~'.
  EXPECT_EQ(paths, (std::vector<std::string>{"5d41402abc4b2a76b9719d911017c592.data",
                                             "Data/7d793037a0760186574b0282f2f435e7.data",
                                             "Data/~$6f1ed002ab5595859014ebf0951522d9.data"}));
  EXPECT_EQ((*entries)[1].data, "sample scene record");
  // Reads the low byte of the little-endian header length, which is enough while the header is
  // shorter than 256 bytes. The unsigned cast keeps a length of 128 or more from turning negative.
  // The header text starts after the four length bytes, at offset 4.
  const std::int32_t headerLength = static_cast<unsigned char>(package[0]);
  EXPECT_EQ(GameDataBase::Decrypt(package.substr(4, static_cast<std::size_t>(headerLength)),
                                  GameDataBase::pathEncryptStr()),
            MainGame::edsKey());
}

TEST_F(UploadDataTest, UploadsWithoutFilesSucceedAtOnceAndAreSpacedTenMinutes) {
  std::optional<Result> got;
  loader->UploadingGamedata([&](Result r) { got = r; }, nullptr);
  // With nothing to pack, the callback runs inside the call, so no stepping is needed and no
  // request goes out.
  EXPECT_EQ(got, Result::Success);
  EXPECT_TRUE(server.requests().empty());
  got.reset();
  CopySample();
  // Status 200 alone is not success. The body decides: "success" passed in the test above, and
  // this text must give Failed.
  server.SetReply("/setRecord.php", Reply{200, "stored? no"});
  loader->UploadingGamedata([&](Result r) { got = r; }, nullptr);
  RunUntil([&] { return got.has_value(); });
  EXPECT_EQ(got, Result::Failed);

  // The limit is 600 seconds and includes its end: 599 seconds after the last upload is too early,
  // 600 is allowed.
  UploadData::SetUpLoadTime(now - 599);
  EXPECT_FALSE(UploadData::CanUpload());
  UploadData::SetUpLoadTime(now - 600);
  EXPECT_TRUE(UploadData::CanUpload());
  // A missing key reads as time 0, the state before a first upload.
  engine::Prefs::DeleteKey(AssetLoader::kLastUploadKey);
  EXPECT_EQ(UploadData::LastUploadTime(), 0);
}

TEST_F(UploadDataTest, ADownloadReportsTheServersAnswerAndRestoresOnlyAMatchingPackage) {
  CopySample();
  const auto before = Files();
  // The third path uses a backslash and must be restored as "Data/cccc.data", in the same folder
  // as "Data/aaaa.data".
  const std::string good =
      Package({{"Data/aaaa.data", "clear"}, {"bbbb.data", "permanent"}, {"Data\\cccc.data", "c"}});
  struct Case {
    const char* what;
    std::string reply;
    std::string md5;
    Result result;
    std::int32_t wait;
  };
  // The text replies must be told apart from packages: "no key" and "no file" come with a digest
  // that does not match, yet give Failed and not VerifyFaile. A wait is reported only where the
  // reply carries one, so "timeout,300" gives 300 and "timeout" gives 0. An empty digest is Failed
  // too, since there is nothing to compare with.
  const Case refused[] = {
      {"too often, with the wait", "timeout,300", engine::Md5::HexOf("timeout,300"),
       Result::Frequently, 300},
      {"too often", "timeout", engine::Md5::HexOf("timeout"), Result::Frequently, 0},
      {"no key", "no key", "x", Result::Failed, 0},
      {"no file", "no file", "x", Result::Failed, 0},
      {"another digest", good, engine::Md5::HexOf("other"), Result::VerifyFaile, 0},
      {"no digest", good, "", Result::Failed, 0},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Download(c.reply, c.md5), (std::pair{c.result, c.wait}));
    EXPECT_EQ(Files(), before);  // nothing written
  }
  EXPECT_EQ(Download(good, engine::Md5::HexOf(good)), (std::pair{Result::Success, 0}));
  // The sample's own records are gone, so a restore replaces the folder's content and does not
  // merge into it.
  EXPECT_EQ(Files(), (std::vector<std::string>{"Data/aaaa.data", "Data/cccc.data", "bbbb.data"}));
  EXPECT_EQ(File::ReadAll(GameDataBase::clearChacePath() + "aaaa.data"), "clear");
  EXPECT_EQ(File::ReadAll(Permanent() + "bbbb.data"), "permanent");
  // The permanent path ends in a separator. Dropping it gives the name of a sibling folder with
  // the suffix ".restore~", which must not be left behind after a successful restore.
  EXPECT_FALSE(File::Exists(Permanent().substr(0, Permanent().size() - 1) + ".restore~"));
}

TEST_F(UploadDataTest, MalformedOrUnsafePackagesAreRefusedWholeAndTheSaveKept) {
  CopySample();
  const auto before = Files();
  const std::string fine = Package({{"ok.data", "x"}});
  // The lengths contradict the bytes in four ways: a total of -1, a path of 5 in an entry of 3, an
  // entry of 400 with 6 bytes left, and a header of 99 with 1 byte left.
  std::string negative = Package({}) + Int32(-1) + Int32(0);
  std::string overlapping = Package({}) + Int32(3) + Int32(5) + "abcde";
  std::string beyond = Package({}) + Int32(400) + Int32(4) + "a.data";
  std::string shortHeader = Int32(99) + "x";
  struct Case {
    const char* what;
    std::string package;
  };
  // The "half a length" case starts with a valid entry, followed by two of the four bytes of the
  // next length. "ok.data" must still not appear, so a package has to be checked to its end before
  // anything is written.
  const Case cases[] = {
      {"a negative length", negative},
      {"a path longer than its entry", overlapping},
      {"an entry past the end", beyond},
      {"a header past the end", shortHeader},
      {"half a length", fine + "\x01\x02"},
      {"a parent folder", Package({{"../outside.data", "x"}})},
      {"through the clearable folder", Package({{"Data/../outside.data", "x"}})},
      {"an absolute path", Package({{"/tmp/outside.data", "x"}})},
      {"another folder", Package({{"Other/x.data", "x"}})},
      {"another kind of file", Package({{"SaveFlag", "1"}})},
      {"no files at all", Package({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(UploadData::UnpackageData(c.package));
    EXPECT_EQ(Files(), before);
  }
  EXPECT_FALSE(File::Exists(engine::Application::persistentDataPath() + "/outside.data"));
  // A refusal must also leave an error in the log. The count is a lower bound, as one case may log
  // more than one line.
  EXPECT_GE(log.errors().size(), std::size(cases));
  // A later entry of the same path wins.
  ASSERT_TRUE(UploadData::UnpackageData(Package({{"a.data", "old"}, {"a.data", "new"}})));
  EXPECT_EQ(File::ReadAll(Permanent() + "a.data"), "new");
}

TEST_F(UploadDataTest, ThePlayersOperationsShowTheirOutcome) {
  CopySample();
  server.SetReply("/setRecord.php", Reply{200, "success"});
  UploadData::UploadGameData();
  RunUntil([&] { return shown.size() >= 3; });
  // The wait display closes before the outcome appears, so the notice is not shown under it.
  EXPECT_EQ(shown, (std::vector<std::string>{"wait", "done", "notice 89"}));

  struct Case {
    const char* reply;
    const char* outcome;
  };
  // A wait of 3600 seconds passes through the time hook as 3600 / 60 and reads "60min". Without a
  // wait a different notice is shown, and a failure asks for a confirmation instead.
  for (const Case& c : {Case{"timeout,3600", "notice 144 60min"}, Case{"timeout", "notice 96"},
                        Case{"no file", "confirm 87"}}) {
    shown.clear();
    server.QueueReply("/getMd5.php", Reply{200, engine::Md5::HexOf(c.reply)});
    server.QueueReply("/getRecord.php", Reply{200, c.reply});
    UploadData::DownGameData();
    RunUntil([&] { return shown.size() >= 3; });
    EXPECT_EQ(shown, (std::vector<std::string>{"wait", "done", c.outcome})) << c.reply;
  }
  // Confirming the failure tries again.
  shown.clear();
  // Holds the confirmation from the last case, "no file". The retry shows "wait" before this call
  // returns.
  lastConfirm();
  EXPECT_EQ(shown.front(), "wait");
  // The retry has to finish before `shown` is cleared, or its late entries would mix with the next
  // check.
  RunUntil([&] { return shown.size() >= 3; });

  // Without a network nothing is tried; on mobile data only after a confirmation.
  shown.clear();
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  UploadData::TryUploadGameData();
  // The comparison is with the complete list, so a "wait" from a started upload would fail it.
  EXPECT_EQ(shown, std::vector<std::string>{"notice 31"});
  engine::Application::SetInternetReachability(
      engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  UploadData::TryDownGameData();
  EXPECT_EQ(shown.back(), "confirm 88");
  // Reachability is static state, so it is put back for tests that run later in the same process.
  engine::Application::SetInternetReachability(
      engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(UploadDataTest, ASaveIsHeldWhenItsDigestFileIsThere) {
  std::vector<bool> answers;
  server.QueueReply("/Record/player-7.md5", Reply{200, engine::Md5::HexOf("p")});
  loader->HasGameData([&](bool held) { answers.push_back(held); });
  // The first answer is awaited before the second question, so the one queued reply surely belongs
  // to the first.
  RunUntil([&] { return answers.size() == 1; });
  loader->HasGameData([&](bool held) { answers.push_back(held); });  // 404 from now on
  RunUntil([&] { return answers.size() == 2; });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(UploadDataTest, TheLogIsKeptUntilAnUploadSucceeds) {
  const std::string logFile = engine::Application::persistentDataPath() + UploadData::kLogFile;
  File::CreateDirectories(fs::path(logFile).parent_path());
  ASSERT_TRUE(File::WriteAtomic(logFile, "2024-01-01 error: something"));
  server.QueueReply("/log.php", Reply{500, "broken"});
  UploadData::UploadLog();
  RunUntil([&] { return server.CountRequests("/log.php") == 1; });
  // The count rises when the request reaches the server, before the client has handled the reply.
  // The extra steps let the failure be processed before the file is checked.
  world->Steps(20);
  EXPECT_TRUE(File::Exists(logFile));
  server.QueueReply("/log.php", Reply{200, "thanks"});
  UploadData::UploadLog();
  RunUntil([&] { return !File::Exists(logFile); });
  const auto post = server.requests().back();
  ASSERT_EQ(post.binaryFields.size(), 1u);
  EXPECT_EQ(post.binaryFields[0].bytes, "2024-01-01 error: something");
  EXPECT_EQ(post.fields[2].second, "100");  // no "nowVersion" stored

  // A base address that may not carry the password gets nothing.
  MainGame::SetWwwIp("http://example.org/");
  std::optional<Result> got;
  loader->UploadingLog("x", [&](Result r) { got = r; });
  // Checked without stepping, so the refusal must come from inside the call.
  EXPECT_EQ(got, Result::Failed);
}

}  // namespace
}  // namespace varnos::testing
