// The real client against the real stand-in servers, each run in its own data folder.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/File.h"
#include "platform/base/Md5.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"
#include "tests/e2e/StateLog.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/io/LoopbackHttpServer.h"

namespace varnos::e2e {
namespace {

using namespace std::chrono_literals;
using engine::testing::LoopbackHttpServer;
using engine::testing::TempFolder;

const std::string kLoaded = "[state] recv sLoadUserEnd\n";
constexpr auto kLimit = 60s;  // the sanitizer build is slow on a loaded machine

bool Exited(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

class ClientRunTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(clientData()); }

  std::filesystem::path clientData() const { return dir / "client"; }

  std::unique_ptr<ChildProcess> Client(const std::string& web, const std::string& asset,
                                       const std::string& input) {
    return std::make_unique<ChildProcess>(
        VARNOS_EXECUTABLE,
        std::vector<std::string>{"--headless", "--data-dir", clientData().string(), "--web-server",
                                 web, "--asset-server", asset, "--input", Source(input),
                                 "--log-state"});
  }
  std::unique_ptr<ChildProcess> Client(LocalServers& servers, const std::string& input) {
    return Client(servers.webUrl(), servers.assetUrl(), input);
  }

  // Runs the client until the user is loaded, then stops it as a person would.
  std::string RunToLoadedUser(LocalServers& servers, const std::string& input) {
    std::unique_ptr<ChildProcess> client = Client(servers, input);
    EXPECT_TRUE(client->started());
    const bool loaded = client->WaitForOut(kLoaded, kLimit);
    const int status = client->Stop(SIGTERM, 20s);
    EXPECT_TRUE(loaded) << client->out() << client->err();
    EXPECT_TRUE(Exited(status)) << "status " << status << "\n" << client->err();
    return client->out();
  }

  TempFolder dir;
};

TEST_F(ClientRunTest, ColdStartReachesALoadedUserAsTheExpectedLogSays) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const std::string out = RunToLoadedUser(servers, "input/cold-start.txt");
  const std::string got = StateLines(out, kLoaded);

  // The state lines never carry the account's secrets: neither the stored password nor the
  // account name (which "cLogin" sends) shows on stdout.
  std::optional<std::string> credentials =
      engine::File::ReadAll((clientData() / "credentials.json").string());
  std::optional<std::string> prefs = engine::File::ReadAll((clientData() / "prefs.json").string());
  ASSERT_TRUE(credentials && prefs);
  auto value = [](const std::string& json, const std::string& key) {
    std::size_t at = json.find("\"" + key + "\": \"");
    if (at == std::string::npos) return std::string();
    at += key.size() + 5;
    return json.substr(at, json.find('"', at) - at);
  };
  for (const std::string& secret :
       {value(*credentials, "VarnoskelmarServerMima"), value(*prefs, "VarnoskelmarServerID")}) {
    ASSERT_GE(secret.size(), 6u);
    EXPECT_EQ(out.find(secret), std::string::npos) << secret;
  }

  const std::string expectedFile = Source("expected/cold-start.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
  ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);
  // A new player is registered and created on the server.
  servers.process().Stop(SIGTERM, 10s);
  EXPECT_NE(servers.process().err().find("-> sCreateUser"), std::string::npos);
}

TEST_F(ClientRunTest, WarmStartLogsInWithTheStoredAccount) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  RunToLoadedUser(servers, "input/cold-start.txt");
  const std::string warm = RunToLoadedUser(servers, "input/warm-start.txt");

  // No registration page and no server list: the stored account goes straight to the login,
  // and the user it loads is the one the first start created.
  EXPECT_EQ(warm.find("open RegisterWindow"), std::string::npos) << warm;
  EXPECT_EQ(warm.find("open ServersWindow"), std::string::npos) << warm;
  EXPECT_NE(warm.find("[state] send cLogin\n[state] recv sAccountSuc\n[state] send cLoadUser\n"),
            std::string::npos)
      << warm;
  EXPECT_EQ(warm.find("cCreateUser"), std::string::npos) << warm;
}

TEST_F(ClientRunTest, AServerThatDropsTheConnectionAfterTheLoginIsReported) {
  // The connection goes at the user load, before any map entry, so no map stage offers to
  // reconnect: what the login screen does on a lost connection is the event and its notice.
  LocalServers servers(dir / "servers", {"--drop-on", "cLoadUser"});
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/cold-start.txt");
  ASSERT_TRUE(client->WaitForOut("[state] recv sAccountSuc\n", kLimit))
      << client->out() << client->err();

  EXPECT_TRUE(client->WaitForErr("The server disconnect", kLimit)) << client->err();
  EXPECT_TRUE(client->WaitForOut("[state] open NoticeWindow\n", kLimit)) << client->out();
  EXPECT_TRUE(Exited(client->Stop(SIGTERM, 20s))) << client->err();
}

TEST_F(ClientRunTest, ABundleWhoseDigestDiffersIsRefusedRetriedAndReported) {
  // The account and asset server in one, serving the real table with one bundle's bytes
  // changed; the version reply points the client at it.
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const std::string assets = VARNOS_ASSETS;
  std::optional<std::string> table = engine::File::ReadAll(assets + "/VersionNum.txt");
  ASSERT_TRUE(table);
  const std::string bad = "language/chinese.bundle";
  std::optional<std::string> bytes = engine::File::ReadAll(assets + "/" + bad);
  ASSERT_TRUE(bytes && !bytes->empty());
  (*bytes)[bytes->size() / 2] ^= 0x5a;

  // A newer version of the bundle is listed, so that the client fetches it over its packaged
  // copy; the digest stays the one of the good bytes.
  LoopbackHttpServer fake;
  std::istringstream lines(*table);
  std::string line, served;
  while (std::getline(lines, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string part; std::getline(fields, part, ',');) f.push_back(part);
    if (f.size() < 4) continue;
    std::optional<std::string> body = engine::File::ReadAll(assets + "/" + f[0]);
    if (f[0] == bad) {
      body = bytes;
      f[1] = std::to_string(std::stoi(f[1]) + 1);
    }
    if (body) fake.SetReply("/assets/" + f[0], {200, *body, "application/octet-stream"});
    for (std::size_t i = 0; i < f.size(); ++i) served += (i ? "," : "") + f[i];
    served += "\n";
  }
  table = served;
  fake.SetReply("/assets/VersionNum.txt", {200, *table});
  // The real server's version with a newer content release, so that the client compares
  // tables, and the asset address replaced by the fake's.
  httplib::Client web("127.0.0.1", servers.webPort());
  httplib::Result version = web.Post("/get_version.php", "account=0&version=107&paltform=1",
                                     "application/x-www-form-urlencoded");
  ASSERT_TRUE(version && version->status == 200);
  const int release = std::stoi(version->body.substr(0, version->body.find(','))) + 1;
  fake.SetReply("/get_version.php",
                {200, std::to_string(release) + ",127.0.0.1:" + std::to_string(fake.port()) +
                          "/,0," + engine::Md5::HexOf(*table)});

  std::unique_ptr<ChildProcess> client = Client(fake.Url(), fake.Url(), "input/bundle-update.txt");
  // The download is offered, accepted, fails its check and the failure is offered again.
  const bool reported = client->WaitForOut(
      "[state] open ConfirmWindow\n[state] close ConfirmWindow\n[state] open ConfirmWindow\n",
      kLimit);
  client->Stop(SIGTERM, 20s);
  EXPECT_TRUE(reported) << client->out() << client->err();
  EXPECT_GE(fake.CountRequests("/assets/" + bad), 2u) << client->err();
  EXPECT_EQ(client->out().find("[state] stage LoginStage"), std::string::npos) << client->out();
  // The bad bytes are never kept as the bundle.
  EXPECT_NE(engine::File::ReadAll((clientData() / bad).string()), bytes);
}

}  // namespace
}  // namespace varnos::e2e
