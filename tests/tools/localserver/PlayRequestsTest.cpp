#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/transport/NetworkManager.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/GameSession.h"
#include "tools/localserver/SampleTeam.h"

namespace varnos::localserver {
namespace {

using varnos::testing::LogCapture;

std::vector<std::string> Split(const std::string& text, char separator = ' ') {
  std::vector<std::string> out;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find(separator, start), text.size());
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The sample content, a fresh database with one account and a game session of it, spoken to
// line by line with the client's check values.
class PlayWorld {
 public:
  PlayWorld()
      : content(GameContent::Build(VARNOS_ASSETS_DIR)),
        sample(SampleTeam::Build(VARNOS_ASSETS_DIR)) {
    db = Database::Open(folder.path() / "db.sqlite3", nullptr);
    accountId = *db->CreateAccount("player-1", "hash");
  }

  std::unique_ptr<GameSession> Connect() {
    auto s = std::make_unique<GameSession>(
        0, GameSession::Context{db.get(), &sample, NetworkManager::kDefaultCheckKey, &content});
    count_ = 0;
    return s;
  }
  std::vector<std::string> Ask(GameSession& s, const std::string& text) {
    if (text.starts_with("cLogin ")) count_ = 0;
    const auto check = NetworkManager::CheckValue(text, count_++, NetworkManager::kDefaultCheckKey);
    return s.Receive(text + " " + std::to_string(check));
  }
  // Logs in, makes the user when there is none and loads it; the load's lines.
  std::vector<std::string> LogIn(GameSession& s) {
    auto suc = Ask(s, "cLogin " + std::to_string(accountId) + " player-1");
    std::string user = suc.empty() ? "0" : suc[0].substr(12);
    if (user == "0") user = Ask(s, "cCreateUser player-1 1").at(0).substr(12);
    return Ask(s, "cLoadUser " + user);
  }
  // The one line of the answer with that tag, split at blanks (empty when there is none).
  static std::vector<std::string> Line(const std::vector<std::string>& answer,
                                       const std::string& tag) {
    for (const std::string& l : answer)
      if (l.starts_with(tag + " ") || l == tag) return Split(l);
    return {};
  }

  engine::testing::TempFolder folder;
  GameContent content;
  PlayerState sample;
  std::unique_ptr<Database> db;
  std::int64_t accountId = 0;

 private:
  std::int32_t count_ = 0;
};

class PlayRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = w.Connect();
    load = w.LogIn(*session);
    ASSERT_FALSE(load.empty());
  }
  // Enters the scene at the cell as the client's start does; the "sEnterMap" fields.
  std::vector<std::string> Enter(const std::string& scene, int x = 0, int y = 0) {
    return PlayWorld::Line(w.Ask(*session, "cEnterMap " + scene + " " + std::to_string(x) + " " +
                                               std::to_string(y) + " 1 0 0 7"),
                           "sEnterMap");
  }
  // The map instance of an "sEnterMap".
  static std::string Instance(const std::vector<std::string>& enter) { return enter.at(11); }

  PlayWorld w;
  std::unique_ptr<GameSession> session;
  std::vector<std::string> load;
};

TEST_F(PlayRequestsTest, ANewPlayerEntersTheTownWithEmptySetsAndStartingBag) {
  // The bag holds the first combat items on the quick bar, and the first recipe is known.
  auto items = PlayWorld::Line(load, "sLoadItem");
  ASSERT_EQ(items.size(), 2u);
  auto records = Split(items[1], '|');
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Split(records[0], ',').size(), 6u);
  auto quick = PlayWorld::Line(load, "sLoadQuickBar");
  ASSERT_EQ(quick.size(), 2u);
  EXPECT_EQ(quick[1], "1," + Split(records[0], ',')[0] + ";2," + Split(records[1], ',')[0]);
  EXPECT_EQ(PlayWorld::Line(load, "sLoadCombin").at(1), "1,1,1,1,0,1,0");

  auto enter = Enter("Scene1");
  ASSERT_EQ(enter.size(), 12u);
  EXPECT_EQ(
      std::vector<std::string>(enter.begin(), enter.begin() + 11),
      (std::vector<std::string>{"sEnterMap", "1", "0", "0", "1", "0", "0", "0", "-1", "0", "0"}));
  // Each entry is a new instance; the map and the device are kept as the player's.
  auto again = Enter("Scene1", 3, 4);
  EXPECT_EQ(again.at(2), "3");
  EXPECT_EQ(again.at(3), "4");
  EXPECT_GT(std::stoll(Instance(again)), std::stoll(Instance(enter)));
  auto player = w.db->LoadPlayer(w.db->UserOf(w.accountId));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->curMapID, 1);
  EXPECT_EQ(player->gameClient, 7);
}

TEST_F(PlayRequestsTest, MapEntriesTheServerDoesNotHoldGoBackToThePlayersMap) {
  LogCapture log;
  struct Case {
    const char* what;
    std::string scene;
    int x, y;
    std::vector<std::string> head;  // map, x, y
  };
  const Case cases[] = {
      {"a dungeon the player is not on", "Dungeon1", 4, 5, {"1", "0", "0"}},
      {"an unknown scene", "Nowhere", 1, 1, {"1", "0", "0"}},
      {"a cell off the player's map", "Scene1", 5000, 2, {"1", "0", "0"}},
      {"a negative cell", "Scene1", -1, 2, {"1", "0", "0"}},
      {"a challenge, from its entry", "Challenge1", 3, 3, {"3", "0", "0"}},
  };
  for (const Case& c : cases) {
    auto enter = Enter(c.scene, c.x, c.y);
    ASSERT_EQ(enter.size(), 12u) << c.what;
    EXPECT_EQ(std::vector<std::string>(enter.begin() + 1, enter.begin() + 4), c.head) << c.what;
    Enter("Scene1");
  }
  EXPECT_TRUE(log.Contains("refused Dungeon1: not the player's map"));
  // A malformed entry is not answered.
  EXPECT_TRUE(w.Ask(*session, "cEnterMap Scene1 0 0").empty());
  EXPECT_TRUE(w.Ask(*session, "cEnterMap Scene1 a 0 1 0 0 1").empty());
}

}  // namespace
}  // namespace varnos::localserver
