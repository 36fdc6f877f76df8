// The feature road: the real client walks a new player through the feature screens against the
// real stand-in servers (the committed state log and the server's database checked), uploads
// the cloud save, and comes back with what it did; a removed local save comes back from the
// cloud. A second leg, with challenge levels written into the server's database, walks the
// screens those unlock, wins a challenge and comes back to town, where a warm start finds it
// again. A second account on the same device starts from its own save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/File.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"
#include "tests/e2e/StateLog.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::testing::TempFolder;

constexpr auto kLimit = 120s;  // the sanitizer build is slow on a loaded machine
// The upload's notice: the last step of the road.
const std::string kUploaded = "[state] open NoticeWindow\n";
// Where the road leaves the hero: in front of the trader.
const std::string kAtTrader = "[state] map Scene1\n[state] cell 4 13\n";
// The sword of the trader's shop.
constexpr std::int32_t kSword = 1001;

class FeatureRoadTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(clientData()); }
  fs::path clientData() const { return dir / "client"; }
  fs::path serverData() const { return dir / "servers"; }

  // Runs the client until its state lines hold `until`, then stops it as a person would (which
  // saves on a map); its state lines up to there, or up to `cut` where what comes after it
  // depends on timing.
  std::string Run(LocalServers& servers, const std::string& input, const std::string& until,
                  const std::string& cut = "") {
    ChildProcess client(
        VARNOS_EXECUTABLE,
        {"--headless", "--data-dir", clientData().string(), "--web-server", servers.webUrl(),
         "--asset-server", servers.assetUrl(), "--input", Source(input), "--log-state"});
    const bool reached = client.WaitForOut(until, kLimit);
    const int status = client.Stop(SIGTERM, 30s);
    EXPECT_TRUE(reached) << input << "\n" << client.out() << client.err();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client.err();
    return StateLines(client.out(), cut.empty() ? until : cut);
  }

  // What the server holds for the account's user: the formation flags by partner row, the count
  // of an item kind, the gold.
  struct Held {
    std::vector<std::int64_t> formation;
    std::int32_t swords = 0;
    std::int64_t gold = 0;
    std::int64_t welcomeMail = -1;  // the welcome mail's state: 2 once its gift is taken
    std::string guides;             // the finished guide groups
    std::int64_t hangUpSpot = -1;   // the first running hang-up spot
    std::int64_t challengeEntries = 0;
    std::int64_t challengePassed = 0;
  };
  // Swords anywhere: in the bag, the warehouse or worn.
  static void SqlCount(localserver::PlayerTables& t, std::int32_t& swords) {
    localserver::SqlStatement s(t.handle(),
                                "SELECT COALESCE(SUM(count), 0) FROM items WHERE user_id = ?1 AND "
                                "config_id = ?2;");
    s.Bind(1, t.userId()).Bind(2, std::int64_t{kSword});
    swords = s.Step() == SQLITE_ROW ? static_cast<std::int32_t>(s.Int(0)) : -1;
  }
  Held ServerHeld(std::int64_t account) {
    Held h;
    auto db = localserver::Database::Open(serverData() / "localserver.sqlite3", nullptr);
    if (!db) return h;
    const std::int64_t user = db->UserOf(account);
    db->Write(user, [&](localserver::PlayerTables& t) {
      for (std::int32_t row = 1; row <= 4; ++row)
        h.formation.push_back(t.PartnerValue(t.PartnerOfRow(row), "formation").value_or(-1));
      SqlCount(t, h.swords);
      h.gold = t.UserValue("gold").value_or(-1);
      h.guides = t.UserText("guides").value_or("?");
      h.hangUpSpot = t.HangUpState().spots[0];
      localserver::SqlStatement mail(t.handle(),
                                     "SELECT state FROM mails WHERE user_id = ?1 AND mail_id = 1;");
      if (mail.Bind(1, t.userId()).Step() == SQLITE_ROW) h.welcomeMail = mail.Int(0);
      localserver::SqlStatement entries(
          t.handle(),
          "SELECT combats, passed FROM progress_challenges WHERE user_id = ?1 AND id = 1;");
      if (entries.Bind(1, t.userId()).Step() == SQLITE_ROW) {
        h.challengeEntries = entries.Int(0);
        h.challengePassed = entries.Int(1);
      }
      return false;
    });
    return h;
  }

  std::vector<fs::path> SaveFolders() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(clientData()))
      if (e.is_directory() && e.path().filename().string().find('_') != std::string::npos)
        out.push_back(e.path());
    return out;
  }

  TempFolder dir;
};

TEST_F(FeatureRoadTest, ANewPlayerWalksTheFeatureScreensAndComesBackWithWhatItDid) {
  // Idle spells count twenty minutes more, so that a hang-up spot yields without the wait.
  LocalServers servers(serverData(), {"--idle-extra", "1200"});
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const std::string got = Run(servers, "input/feature-road.txt", kUploaded);
  const std::string expectedFile = Source("expected/feature-road.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
  } else {
    std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
    ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
    EXPECT_EQ(got, *expected);
  }
  // Each step in the server's database: the task handed in, the sword bought, the partner hired,
  // the mail's gift taken, the cloud save kept.
  const Held road = ServerHeld(1);
  EXPECT_EQ(road.formation, (std::vector<std::int64_t>{1, 1, 0, 0}));
  EXPECT_EQ(road.welcomeMail, 2);
  EXPECT_TRUE(fs::exists(serverData() / "records" / "1.record"));

  // A warm start is back in front of the trader, with the sword and the partner.
  const std::string back = Run(servers, "input/warm-start.txt", "[state] cell 4 13\n");
  EXPECT_NE(back.find(kAtTrader), std::string::npos) << back;
  EXPECT_EQ(back.find("cCreateUser"), std::string::npos) << back;
  // The client's own bag holds the mail's gift again.
  constexpr const char* kGiftInBag = "[state] bag 3001 2\n";
  EXPECT_NE(back.find(kGiftInBag), std::string::npos) << back;
  const Held again = ServerHeld(1);
  EXPECT_EQ(again.formation, road.formation);
  EXPECT_EQ(again.swords, road.swords);
  EXPECT_EQ(again.gold, road.gold);
  EXPECT_EQ(again.welcomeMail, 2);

  // The local save removed, the cloud save brings the same place back.
  const std::vector<fs::path> folders = SaveFolders();
  ASSERT_EQ(folders.size(), 1u);
  fs::remove_all(folders[0]);
  Run(servers, "input/cloud-download.txt", "[state] open NoticeWindow\n");
  const std::string restored = Run(servers, "input/warm-start.txt", "[state] cell 4 13\n");
  EXPECT_NE(restored.find(kAtTrader), std::string::npos) << restored;
  EXPECT_NE(restored.find(kGiftInBag), std::string::npos) << restored;

  // Five challenge levels passed (every challenge but the first, which the leg enters; the
  // master challenge among them with its award claimed): the hang-up and rank buttons show.
  {
    auto db = localserver::Database::Open(serverData() / "localserver.sqlite3", nullptr);
    ASSERT_TRUE(db);
    const std::int64_t user = db->UserOf(1);
    ASSERT_TRUE(db->Write(user, [&](localserver::PlayerTables& t) {
      localserver::SqlStatement s(t.handle(),
                                  "INSERT INTO progress_challenges (user_id, id, passed, award, "
                                  "combats) VALUES (?1, 2, 1, 0, 1), (?1, 4, 1, 0, 1), "
                                  "(?1, 5, 1, 0, 1), (?1, 6, 1, 0, 1), (?1, 204, 1, 1, 1);");
      return s.Bind(1, user).Done();
    }));
  }
  // The red portal's arrival in town, the last step of the leg.
  const std::string inTown = "[state] map Scene1\n[state] cell 3 9\n";
  const std::string progress = Run(servers, "input/feature-road-progress.txt", inTown);
  ExpectStateLog(progress, "expected/feature-road-progress.log");
  const Held leg = ServerHeld(1);
  EXPECT_EQ(leg.hangUpSpot, 1);
  EXPECT_EQ(leg.challengeEntries, 1);
  EXPECT_EQ(leg.challengePassed, 1);
  EXPECT_EQ(leg.guides, "1");
  EXPECT_EQ(leg.swords, road.swords);
  EXPECT_EQ(leg.welcomeMail, 2);

  // A warm start comes back where the leg ended, with the spot running, the challenge passed
  // and the guide's first group finished.
  const std::string home = Run(servers, "input/warm-start.txt", "[state] cell 3 9\n");
  EXPECT_NE(home.find(inTown), std::string::npos) << home;
  const Held kept = ServerHeld(1);
  EXPECT_EQ(kept.hangUpSpot, 1);
  EXPECT_EQ(kept.challengePassed, 1);
  EXPECT_EQ(kept.guides, "1");
  EXPECT_EQ(kept.swords, road.swords);

  // A second account on the device starts from its own save: the town's start, not the first
  // account's place.
  const std::string second = Run(servers, "input/account-bobby.txt", "[state] cell 3 12\n");
  EXPECT_NE(second.find("[state] map Scene1\n[state] cell 3 9\n"), std::string::npos) << second;
  EXPECT_EQ(second.find("[state] cell 4 13"), std::string::npos) << second;
  EXPECT_EQ(SaveFolders().size(), 2u);
  // A new player's swords are the start's: the first account holds one more, the one it bought.
  EXPECT_EQ(ServerHeld(2).swords + 1, road.swords);
  EXPECT_EQ(ServerHeld(2).formation, (std::vector<std::int64_t>{1, 0, 0, 0}));
}

}  // namespace
}  // namespace varnos::e2e
