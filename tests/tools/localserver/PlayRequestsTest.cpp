#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GridMap.h"
#include "net/transport/NetworkManager.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/GameSession.h"
#include "tools/localserver/PlayRequests.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/QuestServices.h"
#include "tools/localserver/QuestTables.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/SampleTeam.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

using varnos::testing::LogCapture;

std::vector<std::string> Split(const std::string& text, char separator = ' ') {
  return fields::Parts(text, separator);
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
  std::vector<std::string> Ask(const std::string& text) { return w.Ask(*session, text); }
  // The start bag's item of that row: its id.
  std::string ItemId(std::int32_t configId) {
    for (const std::string& r : Split(PlayWorld::Line(load, "sLoadItem").at(1), '|'))
      if (Split(r, ',').at(1) == std::to_string(configId)) return Split(r, ',')[0];
    return "0";
  }
  // Puts items straight into the player's bag; the new item's id.
  std::int64_t Put(std::int32_t configId, std::int32_t count, bool equipment = false,
                   std::int32_t sockets = 0) {
    std::int64_t id = 0;
    EXPECT_TRUE(w.db->Write(w.db->UserOf(w.accountId), [&](PlayerTables& t) {
      auto item = t.AddItem(configId, count, equipment);
      id = item ? item->id : 0;
      return item.has_value() && t.AddSockets(id, sockets);
    }));
    return id;
  }
  std::string Portal(int id, const std::string& instance) {
    return "cPortal " + std::to_string(id) + " " + instance + " 3 2 10 5 100 0 0 0 0 0 0 0 0";
  }
  // Walks from the town through its portal; the dungeon's instance.
  std::string ToDungeon() {
    auto enter = PlayWorld::Line(Ask(Portal(1, Instance(Enter("Scene1")))), "sEnterMap");
    EXPECT_EQ(enter.at(1), "2");
    return enter.size() == 12 ? Instance(enter) : "";
  }
  // The sample dungeon's objects: tile keys and rows.
  static constexpr const char* kMob3 = "805339153";   // mob row 3, drops item 3003
  static constexpr const char* kWall1 = "805306378";  // wall of resource 1
  static constexpr const char* kOre4 = "805404686";   // wall of resource 4, gathered for 3001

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

TEST_F(PlayRequestsTest, APortalRefusalNamesItsRealReason) {
  LogCapture log;
  const std::string instance = Instance(Enter("Scene1"));
  // The dungeon's portal is not on the town.
  EXPECT_TRUE(Ask(Portal(2, instance)).empty());
  EXPECT_TRUE(log.Contains("refused: no portal 2 on this map"));
  EXPECT_TRUE(Ask(Portal(77, instance)).empty());
  EXPECT_TRUE(log.Contains("refused: no portal 77 on this map"));
  // The town's portal leads to a scene whose map row is gone.
  w.content.maps.erase(w.content.MapByScene("Dungeon1")->id);
  EXPECT_TRUE(Ask(Portal(1, instance)).empty());
  EXPECT_TRUE(
      log.Contains("refused: portal 1 leads to the scene \"Dungeon1\", which has no map row"));
  EXPECT_FALSE(log.Contains("refused: no portal 1 on this map"));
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

// A refused entry answers with the player's map in the instance it has, and keeps nothing it
// claims: no new instance, no exploration value, no save counter.
TEST_F(PlayRequestsTest, ARefusedMapEntryWritesNothing) {
  LogCapture log;
  const std::string instance = Instance(Enter("Scene1"));
  const std::int64_t user = w.db->UserOf(w.accountId);
  auto kept = [&] {
    std::vector<std::int64_t> values;
    w.db->Write(user, [&](PlayerTables& t) {
      values = {t.CurrentMap().first, t.CurrentMap().second, t.UserValue("saveID").value_or(-1),
                t.UserValue("tansuo").value_or(-1), t.Device()};
      return false;
    });
    return values;
  };
  const auto before = kept();
  for (const std::string scene : {"Nowhere", "Dungeon1"}) {
    for (int i = 0; i < 100; ++i) {
      auto enter = PlayWorld::Line(
          Ask("cEnterMap " + scene + " 3 4 1 40 " + std::to_string(100 + i) + " 9"), "sEnterMap");
      ASSERT_EQ(enter.size(), 12u) << scene;
      EXPECT_EQ(std::vector<std::string>(enter.begin() + 1, enter.begin() + 4),
                (std::vector<std::string>{"1", "0", "0"}));
      ASSERT_EQ(Instance(enter), instance) << scene << " " << i;
    }
  }
  EXPECT_EQ(kept(), before);
  EXPECT_TRUE(log.Contains("refused Nowhere: not the player's map; sent back to map 1"));
  // The instance still takes the town's portal, and the next real entry is a new one.
  EXPECT_EQ(PlayWorld::Line(Ask(Portal(1, instance)), "sEnterMap").at(1), "2");
  EXPECT_GT(std::stoll(Instance(Enter("Dungeon1"))), std::stoll(instance));
}

TEST_F(PlayRequestsTest, WhatHappensInTheDungeonIsKeptAndHandedBackOnTheNextEntry) {
  ToDungeon();
  const std::string potion = ItemId(2002);
  struct Step {
    std::string request;
    std::vector<std::string> answer;  // "*" stands for a new item's id
  };
  const Step steps[] = {
      {"cKillMob 3 " + std::string(kMob3) + " " + kMob3,
       // The kill counts for the branch task that counts kills.
       {"sKillMob 3 " + std::string(kMob3), "sItem *,3003,1,0,0,0", "sTaskCount * 1"}},
      {"cTileArea 1 2 17", {"sTileArea 1 2 17"}},
      {"cMapTileArea 1", {"sMapTileArea 1"}},
      {"cMapTileArea 1", {"sMapTileArea 1"}},  // a repeat still ends the client's wait
      {"cResourcesKill 1 " + std::string(kWall1), {}},
      {"cLiveSkill 4 " + std::string(kOre4) + " 0",
       {"sLiveSkill 4 " + std::string(kOre4) + " 0 1", "sItem *,3001,1,0,0,0",
        "sUserAttr * wakuang_exp 10"}},
      {"cUseCombatItem " + potion + " 4 13",
       {"sUseCombatItem 2002 4 13 1", "sItemAttr " + potion + " num 2"}},
      {"cAttackHurt 1 80", {}},
      {"cAttackHurt 0 55", {}},
  };
  for (const Step& st : steps) {
    auto answer = Ask(st.request);
    ASSERT_EQ(answer.size(), st.answer.size()) << st.request;
    for (std::size_t i = 0; i < answer.size(); ++i) {
      const std::size_t star = st.answer[i].find('*');
      if (star == std::string::npos) {
        EXPECT_EQ(answer[i], st.answer[i]) << st.request;
      } else {
        EXPECT_TRUE(answer[i].starts_with(st.answer[i].substr(0, star))) << answer[i];
        EXPECT_TRUE(answer[i].ends_with(st.answer[i].substr(star + 1))) << answer[i];
      }
    }
  }
  // A new connection: the bag and the dungeon as they were left, at the cell the client kept.
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_EQ(PlayWorld::Line(load, "sLoadUserEnd").at(2), "2");
  const std::string items = PlayWorld::Line(load, "sLoadItem").at(1);
  EXPECT_NE(items.find("," + std::string("3003,1,0,0,0")), std::string::npos) << items;
  EXPECT_NE(items.find(potion + ",2002,2,0,0,0"), std::string::npos) << items;
  auto enter = Enter("Dungeon1", 5, 13);
  ASSERT_EQ(enter.size(), 12u);
  const std::vector<std::string> expected{
      "sEnterMap", "2",   "5", "13", "1",     std::string(kWall1) + "0001," + kOre4 + "0004",
      "0",         kMob3, "1", "1",  "2002,1"};
  EXPECT_EQ(std::vector<std::string>(enter.begin(), enter.begin() + 11), expected);
  // The kill and the gathering happen once.
  EXPECT_TRUE(Ask("cKillMob 3 1 " + std::string(kMob3)).empty());
  EXPECT_EQ(Ask("cLiveSkill 4 " + std::string(kOre4) + " 0"),
            std::vector<std::string>{"sLiveSkill 4 " + std::string(kOre4) + " 0 0"});
  // The town keeps nothing of the dungeon.
  auto town = Enter("Scene1");
  EXPECT_EQ(std::vector<std::string>(town.begin() + 5, town.begin() + 11),
            (std::vector<std::string>{"0", "0", "0", "-1", "0", "0"}));
}

TEST_F(PlayRequestsTest, ServerMadeNpcsComeBeforeTheirMapAndAKilledOneStaysGone) {
  using GM = Korbane::GridMap;
  const std::string key = std::to_string(GM::GetPoint(5, 8));  // the challenge's NPC 3002
  const std::string onMap = std::to_string(GM::GetPoint(3, 5, 8));
  auto town = Ask("cEnterMap Scene1 0 0 1 0 0 7");
  ASSERT_EQ(town.size(), 1u);  // no list sent, none held
  auto challenge = Ask("cEnterMap Challenge1 0 0 0 0 0 7");
  // The map's challenge counts the entry.
  ASSERT_EQ(challenge.size(), 3u);
  EXPECT_EQ(challenge[2], "sChallenge 1,0,0,1");
  EXPECT_EQ(challenge[0], "sCreateNpc " + key + "&3002&12&0&0&0&0");
  EXPECT_TRUE(challenge[1].starts_with("sEnterMap 3 "));
  // Another map empties the list the client holds, once.
  EXPECT_EQ(Ask("cEnterMap Scene1 0 0 0 0 0 7").at(0), "sCreateNpc |");
  EXPECT_EQ(Ask("cEnterMap Scene1 0 0 0 0 0 7").size(), 1u);
  Ask("cEnterMap Challenge1 0 0 0 0 0 7");
  EXPECT_TRUE(Ask("cKillNpc 3001 1 " + onMap).empty());  // another row at that cell
  EXPECT_TRUE(Ask("cKillNpc 3002 1 " + std::to_string(GM::GetPoint(3, 5, 9))).empty());
  EXPECT_TRUE(Ask("cKillNpc 3002 1 " + onMap).empty());
  EXPECT_TRUE(Ask("cKillNpc 3002 1 " + onMap).empty());
  // Killed, it is gone from the list and named among the removed NPCs, also after a new login.
  session = w.Connect();
  load = w.LogIn(*session);
  auto again = Ask("cEnterMap Challenge1 0 0 1 0 0 7");
  ASSERT_EQ(again.size(), 2u) << again[0];
  EXPECT_EQ(Split(again[0]).at(6), key);
}

TEST_F(PlayRequestsTest, LeavingAMapKeepsItsExplorationAndTheSaveCounter) {
  LogCapture log;
  ToDungeon();
  const auto field = [&](const char* name) {
    auto user = PlayWorld::Line(w.LogIn(*w.Connect()), "sUser");
    return user.at(2 + *PlayerState::IndexOf(name));
  };
  // The best value of each map counts, bounded by the map's cells; the counter only grows.
  Ask("cEnterMap Scene1 0 0 0 40 5 7");
  Ask(Portal(1, Instance(Enter("Scene1"))));
  Ask("cEnterMap Scene1 0 0 0 30 3 7");
  Ask(Portal(1, Instance(Enter("Scene1"))));
  Ask("cEnterMap Scene1 0 0 0 5000 4 7");
  EXPECT_EQ(field("tansuo"), "40");
  EXPECT_EQ(field("saveID"), "5");
  EXPECT_TRUE(log.Contains("exploration value not kept"));
  EXPECT_TRUE(log.Contains("save counter older than the kept one, kept 5"));
}

TEST_F(PlayRequestsTest, TheWarehouseTakesAndGivesBackAndItsDropTabThrowsAway) {
  LogCapture log;
  Enter("Scene1");
  const std::string herb = std::to_string(Put(3002, 5));
  const std::string sword = std::to_string(Put(1001, 1, true));
  const std::string potion = ItemId(2002);  // on quick slot 2
  auto moved = Ask("cItemPlace " + herb + ",3|" + sword + ",1|" + potion + ",3| 0 3");
  ASSERT_EQ(moved.size(), 6u);
  EXPECT_EQ(moved[0], "sItemAttr " + herb + " num 2");
  EXPECT_TRUE(moved[1].starts_with("sItem ") && moved[1].ends_with(",3002,3,1,0,0")) << moved[1];
  const std::string stored = Split(Split(moved[1])[1], ',')[0];
  EXPECT_EQ(std::vector<std::string>(moved.begin() + 2, moved.end()),
            (std::vector<std::string>{"sEquipAttr " + sword + " place 1",
                                      "sItemAttr " + potion + " place 1", "sQuickBar 2 0",
                                      "sItemPlace"}));
  // The rest joins the warehouse's stack; the whole stack comes back to the bag.
  EXPECT_EQ(Ask("cItemPlace " + herb + ",2| 0 3"),
            (std::vector<std::string>{"sItemAttr " + herb + " num 0",
                                      "sItemAttr " + stored + " num 5", "sItemPlace"}));
  EXPECT_EQ(Ask("cItemPlace 0 " + stored + ",5| 3"),
            (std::vector<std::string>{"sItemAttr " + stored + " place 0", "sItemPlace"}));
  // Each refusal still ends the window's wait, and moves nothing.
  const std::string refused[] = {
      "cItemPlace " + stored + ",6| 0 3",                   // more than the stack
      "cItemPlace 999999,1| 0 3",                           // not the player's
      "cItemPlace 0 " + stored + ",1| 3",                   // not in the warehouse
      "cItemPlace " + stored + ",1|" + stored + ",1| 0 3",  // twice
      "cItemPlace " + stored + ",1| 0 2",                   // no moves on that tab
      "cItemPlace " + stored + ",1| 0 4",                   // the drop tab drops from the warehouse
      "cItemPlace " + stored + ",0| 0 3",
      "cItemPlace x 0 3",
  };
  for (const std::string& r : refused)
    EXPECT_EQ(Ask(r), std::vector<std::string>{"sItemPlace"}) << r;
  EXPECT_TRUE(log.Contains("refused: an item is not there in that count"));
  EXPECT_EQ(Ask("cItemPlace 0 " + sword + ",1| 4"),
            (std::vector<std::string>{"sEquipDel " + sword, "sItemPlace"}));
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_EQ(PlayWorld::Line(load, "sLoadEquip").at(1), "0");
  const std::string items = PlayWorld::Line(load, "sLoadItem").at(1);
  EXPECT_NE(items.find(stored + ",3002,5,0,0,0"), std::string::npos) << items;
  EXPECT_NE(items.find(potion + ",2002,3,1,0,0"), std::string::npos) << items;
}

// What lies in the warehouse is neither used, thrown away from the bag, worn, put on the quick
// bar nor decomposed; each refusal leaves it where it was.
TEST_F(PlayRequestsTest, NothingIsUsedOrPlacedFromTheWarehouse) {
  LogCapture log;
  ToDungeon();
  const std::string potion = ItemId(2002);  // a combat item, on quick slot 2
  const std::string sword = std::to_string(Put(1001, 1, true));
  const std::string polish = std::to_string(Put(7005, 2));
  EXPECT_EQ(Ask("cItemPlace " + potion + ",3|" + sword + ",1|" + polish + ",2| 0 3").back(),
            "sItemPlace");
  struct Case {
    std::string request;
    std::vector<std::string> answer;
  };
  const Case cases[] = {
      // The player waits for a combat item's answer: it is answered as failed.
      {"cUseCombatItem " + potion + " 4 13", {"sUseCombatItem 2002 4 13 0"}},
      {"cItemDrop " + potion + " 1", {}},
      {"cItemDrop " + polish + " 2", {}},
      {"cQuickBar 1 " + potion, {}},
      {"cEquipUse " + sword + " 1 1", {}},
      {"cUseItem 0," + polish + ",1", {}},
      {"cFenJie " + sword, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.request), c.answer) << c.request;
  EXPECT_TRUE(log.Contains("refused: the combat item is in the warehouse"));
  // All three come back from the warehouse as they went in, and nothing is on the quick bar.
  EXPECT_EQ(Ask("cItemPlace 0 " + potion + ",3|" + sword + ",1|" + polish + ",2| 3"),
            (std::vector<std::string>{"sItemAttr " + potion + " place 0",
                                      "sEquipAttr " + sword + " place 0",
                                      "sItemAttr " + polish + " place 0", "sItemPlace"}));
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_EQ(PlayWorld::Line(load, "sLoadQuickBar").at(1), "1," + ItemId(2001));
  EXPECT_NE(PlayWorld::Line(load, "sLoadEquip").at(1).find(sword + "*1001*0*0*"),
            std::string::npos);
}

TEST_F(PlayRequestsTest, BagItemsDoWhatTheirRowSays) {
  LogCapture log;
  const std::string dungeon = ToDungeon();
  const std::int64_t user = w.db->UserOf(w.accountId);
  const std::string uid = std::to_string(user);
  const std::string book = std::to_string(Put(5002, 2));    // 500 experience each
  const std::string polish = std::to_string(Put(7005, 3));  // 100 durability each
  const std::string sword = std::to_string(Put(1001, 1, true));
  const std::string iron = std::to_string(Put(3001, 1));
  const std::string scroll = std::to_string(Put(5001, 1));
  const std::string drawing = std::to_string(Put(5005, 1));  // recipe 1, known from the start
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) {
    return t.SetDurable(std::stoll(sword), 30) && t.SetUserValue("wakuangExp", 75);
  }));
  struct Case {
    std::string request;
    std::vector<std::string> answer;
  };
  const Case cases[] = {
      // The lead partner reads them: 100 to level 2, 400 to level 3, 500 left.
      {"cUseItem 0," + book + ",2",
       {"sPartnerAttr 1 level 3", "sPartnerAttr 1 exp 500", "sItemAttr " + book + " num 0"}},
      {"cUseItem " + sword + "," + polish + ",1",
       {"sEquipAttr " + sword + " durable 100", "sItemAttr " + polish + " num 2"}},
      {"cUseItem 0," + polish + ",2",
       {"sUserAttr " + uid + " durable_pool 200", "sItemAttr " + polish + " num 0"}},
      {"cUseItem 0," + iron + ",1", {}},     // a material does nothing
      {"cUseItem 0," + drawing + ",1", {}},  // the recipe is known
      {"cUseItem 2," + scroll + ",1", {}},   // the dungeon is no town
      {"cUseItem 999," + book + ",1", {}},   // used up
      {"cUseItem 0," + iron, {}},
      // Gathering past a level's experience reaches the level.
      {"cLiveSkill 4 " + std::string(kOre4) + " 0",
       {"sLiveSkill 4 " + std::string(kOre4) + " 0 1", "sItemAttr " + iron + " num 2",
        "sUserAttr " + uid + " wakuang_exp 5", "sUserAttr " + uid + " wakuang_level 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.request), c.answer) << c.request;
  EXPECT_TRUE(log.Contains("refused: the server applies nothing for item 3001"));
  // The town scroll takes the player to the town's start; the town's portal then works.
  auto back = Ask("cUseItem 1," + scroll + ",1");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], "sItemAttr " + scroll + " num 0");
  auto town = Split(back[1]);
  EXPECT_EQ(std::vector<std::string>(town.begin(), town.begin() + 4),
            (std::vector<std::string>{"sEnterMap", "1", "0", "0"}));
  EXPECT_TRUE(Ask(Portal(1, dungeon)).empty());
  EXPECT_EQ(PlayWorld::Line(Ask(Portal(1, Instance(town))), "sEnterMap").at(1), "2");
  // Nothing is used from the warehouse.
  const std::int64_t stored = Put(7005, 1);
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) { return t.Move(stored, 1, 1).has_value(); }));
  EXPECT_TRUE(Ask("cUseItem 0," + std::to_string(stored) + ",1").empty());
}

TEST_F(PlayRequestsTest, TheFormationHiresAndFiresWithinItsRulesAndAwakeningsPayAtTheCap) {
  LogCapture log;
  Enter("Scene1");
  const std::int64_t user = w.db->UserOf(w.accountId);
  const std::string uid = std::to_string(user);
  // A new player leads with partner 1 (row 1) and has rows 2 to 4 (partners 2 to 4) waiting.
  const auto partners = Split(PlayWorld::Line(load, "sLoadPartner").at(1), '|');
  ASSERT_EQ(partners.size(), 4u);
  EXPECT_EQ(Split(partners[1], '&').at(6), "0");
  auto level = [&](int partner, int value) {
    ASSERT_TRUE(w.db->Write(
        user, [&](PlayerTables& t) { return t.SetPartnerValue(partner, "level", value); }));
  };
  level(3, 4);
  struct Case {
    std::string request;
    std::vector<std::string> answer;
  };
  const Case cases[] = {
      // Hiring costs 10 gold a level.
      {"cFormation 2 1",
       {"sUserAttr " + uid + " gold 990", "sPartnerAttr 2 formation 1", "sFormation"}},
      {"cFormation 3 1",
       {"sUserAttr " + uid + " gold 950", "sPartnerAttr 3 formation 1", "sFormation"}},
      {"cFormation 4 1", {}},  // three already stand
      {"cFormation 2 1", {}},  // already standing
      {"cFormation 1 0", {}},  // the main character stays
      {"cFormation 3 0", {"sPartnerAttr 3 formation 0", "sFormation"}},
      {"cFormation 3 0", {}},  // not standing
      {"cFormation 9 1", {}},  // not the player's
      {"cFormation 2 2", {}},
      // Awakenings: at the level cap (10 for the first), paid with the current row's materials.
      {"cPartnerAwake 2", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.request), c.answer) << c.request;
  EXPECT_TRUE(log.Contains("refused: the formation is full"));
  EXPECT_TRUE(log.Contains("refused: the main character and the leader stay"));
  EXPECT_TRUE(log.Contains("refused: below the level cap 10"));
  EXPECT_TRUE(log.Contains("refused: not this player's partner"));

  level(2, 10);
  EXPECT_EQ(Ask("cPartnerAwake 2"),
            std::vector<std::string>{"sPartner 2&2&10&0&1&0&1&0&201,3,1&0"});
  level(2, 20);
  EXPECT_TRUE(Ask("cPartnerAwake 2").empty());
  EXPECT_TRUE(log.Contains("refused: the materials are not in the bag"));
  const std::string iron = std::to_string(Put(3001, 6));
  const std::string herb = std::to_string(Put(3002, 3));
  EXPECT_EQ(
      Ask("cPartnerAwake 2"),
      (std::vector<std::string>{"sItemAttr " + iron + " num 1", "sItemAttr " + herb + " num 0",
                                "sPartner 2&2&20&0&2&0&1&0&201,3,1&0"}));
  // The sample rows know no fourth awakening.
  level(2, 30);
  EXPECT_TRUE(Ask("cPartnerAwake 2").empty());
  EXPECT_TRUE(log.Contains("refused: no further awakening"));
  // Experience books: a partner at the team's level (the main character's, 1) reads none.
  const std::string book = std::to_string(Put(5002, 1));
  EXPECT_TRUE(Ask("cUseItem 2," + book + ",1").empty());
  EXPECT_TRUE(log.Contains("refused: the partner stands at the team's level"));
}

TEST_F(PlayRequestsTest, DecomposingComposingExchangingInspectingAndRepairing) {
  LogCapture log;
  Enter("Scene1");
  const std::int64_t user = w.db->UserOf(w.accountId);
  const std::string uid = std::to_string(user);
  const std::string sword = std::to_string(Put(1001, 1, true));  // quality 2, repair 2 a point
  const std::string runes = std::to_string(Put(7003, 2));        // quality 4
  const std::string locked = std::to_string(Put(1003, 1, true));
  Ask("cEquipLock " + locked);
  EXPECT_TRUE(Ask("cFenJie " + sword + "," + locked + ",").empty());
  EXPECT_TRUE(Ask("cFenJie " + ItemId(2002) + ",").empty());  // no equipment, no rune
  EXPECT_EQ(Ask("cFenJie " + sword + "," + runes + ","),
            (std::vector<std::string>{"sEquipDel " + sword, "sItemAttr " + runes + " num 0",
                                      "sUserAttr " + uid + " rune_point 10", "sFenJie 10"}));
  // Ten 3001 make a 3004.
  const std::string iron = std::to_string(Put(3001, 12));
  auto composed = Ask("cCompose " + iron);
  ASSERT_EQ(composed.size(), 2u);
  EXPECT_EQ(composed[0], "sItemAttr " + iron + " num 2");
  EXPECT_TRUE(composed[1].ends_with(",3004,1,0,0,0")) << composed[1];
  EXPECT_TRUE(Ask("cCompose " + iron).empty());
  // Recipe 1 trades 100 making experience for its item.
  EXPECT_TRUE(Ask("cCombinExchange 1").empty());
  ASSERT_TRUE(w.db->Write(user, [](PlayerTables& t) {
    RecipeState r = *t.Recipe(1);
    r.makeExp = 120;
    return t.PutRecipe(r);
  }));
  auto exchanged = Ask("cCombinExchange 1");
  ASSERT_EQ(exchanged.size(), 2u);
  EXPECT_EQ(exchanged[0], "sFormulaAttr 1 make_exp 20");
  EXPECT_TRUE(exchanged[1].ends_with(",4001,1,0,0,0")) << exchanged[1];
  // Another player's equipment can be looked at.
  std::string theirs;
  const std::int64_t other = w.db->CreateUser(*w.db->CreateAccount("player-2", "hash"), w.sample);
  ASSERT_TRUE(w.db->Write(other, [&](PlayerTables& t) {
    theirs = std::to_string(t.AddItem(7002, 1, true)->id);
    return true;
  }));
  EXPECT_EQ(Ask("cEquipWatch " + theirs),
            std::vector<std::string>{"sEquipWatch " + theirs + "*7002*0*0*100*100*0*0*0*0*0*0"});
  const std::string ring = std::to_string(Put(7002, 1, true));
  EXPECT_TRUE(Ask("cEquipWatch 999999").empty());
  // A worn piece costs a quarter, one in the bag all: (2*80)/4 + 1*10 gold.
  const std::string worn = std::to_string(Put(1001, 1, true));
  Ask("cEquipUse " + worn + " 1 1");
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) {
    return t.SetDurable(std::stoll(worn), 20) && t.SetDurable(std::stoll(ring), 90) &&
           t.SetUserValue("gold", 49);
  }));
  EXPECT_TRUE(Ask("cRepairEquip").empty());
  EXPECT_TRUE(log.Contains("refused: the repair costs 50 gold"));
  ASSERT_TRUE(w.db->Write(user, [](PlayerTables& t) { return t.SetUserValue("gold", 60); }));
  EXPECT_EQ(Ask("cRepairEquip"),
            (std::vector<std::string>{"sEquipAttr " + ring + " durable 100",
                                      "sEquipAttr " + worn + " durable 100",
                                      "sUserAttr " + uid + " gold 10", "sRepairEquip"}));
}

// Fusion: three free orange pieces of the receiver's row merge into it and go; anything else is
// refused and leaves every piece where it was.
TEST_F(PlayRequestsTest, ThreeFreeOrangePiecesOfItsRowFuseIntoAPiece) {
  LogCapture log;
  Enter("Scene1");
  auto piece = [&] { return std::to_string(Put(7001, 1, true)); };  // orange
  const std::string into = piece(), a = piece(), b = piece(), c = piece();
  const std::string worn = piece(), locked = piece();
  const std::string blue = std::to_string(Put(1001, 1, true));  // another row, quality 2
  Ask("cEquipUse " + worn + " 1 1");
  Ask("cEquipLock " + locked);
  const std::string refused[] = {
      "cEquipCombin " + into + " " + a + "," + b,                 // two
      "cEquipCombin " + into + " " + a + "," + b + "," + b,       // one twice
      "cEquipCombin " + into + " " + a + "," + b + "," + into,    // itself
      "cEquipCombin " + into + " " + a + "," + b + "," + worn,    // worn
      "cEquipCombin " + into + " " + a + "," + b + "," + locked,  // locked
      "cEquipCombin " + into + " " + a + "," + b + "," + blue,    // another row
      "cEquipCombin " + blue + " " + a + "," + b + "," + c,       // not orange
      "cEquipCombin " + into + " " + a + "," + b + ",999999",     // no such piece
      "cEquipCombin " + into + " " + a + "," + b + "," + c + ",",
      "cEquipCombin " + into,
  };
  for (const std::string& request : refused) {
    SCOPED_TRACE(request);
    EXPECT_TRUE(Ask(request).empty());
  }
  EXPECT_TRUE(log.Contains("refused: the pieces to merge are not three free orange pieces"));
  EXPECT_EQ(Ask("cEquipCombin " + into + " " + a + "," + b + "," + c),
            (std::vector<std::string>{"sEquipDel " + a, "sEquipDel " + b, "sEquipDel " + c,
                                      "sEquipCombin " + into}));
  // They are gone: asked again, nothing is merged.
  EXPECT_TRUE(Ask("cEquipCombin " + into + " " + a + "," + b + "," + c).empty());
  session = w.Connect();
  const std::string equip = PlayWorld::Line(w.LogIn(*session), "sLoadEquip").at(1);
  EXPECT_NE(equip.find(into + "*7001*"), std::string::npos) << equip;
  for (const std::string& gone : {a, b, c}) EXPECT_EQ(equip.find(gone + "*"), std::string::npos);
  EXPECT_NE(equip.find(worn + "*7001*"), std::string::npos) << equip;
}

TEST_F(PlayRequestsTest, RunesGoIntoEmptySocketsOfTheirColourAndComeBackOut) {
  Enter("Scene1");
  const std::string piece = std::to_string(Put(7001, 1, true, 2));
  const std::string bare = std::to_string(Put(1001, 1, true));
  const std::string rune = std::to_string(Put(7003, 3));  // colour 0, as the sockets
  const std::string iron = std::to_string(Put(3001, 1));
  EXPECT_EQ(Ask("cEquipInlay " + piece + " " + rune + " " + rune),
            (std::vector<std::string>{
                "sItemAttr " + rune + " num 2", "sEquipAttr " + piece + " slot1 0,7003,0",
                "sItemAttr " + rune + " num 1", "sEquipAttr " + piece + " slot2 0,7003,0"}));
  EXPECT_EQ(Ask("cEquipRuneDown " + piece + " 1"),
            (std::vector<std::string>{"sEquipAttr " + piece + " slot2 0,0,0",
                                      "sItemAttr " + rune + " num 2"}));
  const std::string refused[] = {
      "cEquipInlay " + piece + " " + rune + " 0",  // the socket holds a rune
      "cEquipInlay " + piece + " 0 " + iron,       // no rune
      "cEquipInlay " + bare + " " + rune + " 0",   // no sockets
      "cEquipInlay " + piece + " 0 0",
      "cEquipRuneDown " + piece + " 1",  // empty
      "cEquipRuneDown " + piece + " 2",
      "cEquipRuneDown " + bare + " 0",
  };
  for (const std::string& r : refused) EXPECT_TRUE(Ask(r).empty()) << r;
  session = w.Connect();
  load = w.LogIn(*session);
  const std::string equips = PlayWorld::Line(load, "sLoadEquip").at(1);
  EXPECT_NE(equips.find(piece + "*7001*0*0*100*100*0*0*0*0*0,7003,0*0,0,0"), std::string::npos)
      << equips;
}

TEST_F(PlayRequestsTest, HeartbeatsCountAsPlayTimeUnlessTooFarApartAndIdleSpellsAreTimed) {
  Enter("Scene1");
  const std::int64_t user = w.db->UserOf(w.accountId);
  PlayRequests play({w.db.get(), &w.content}, user);
  for (std::int64_t ms : {1'000, 11'500, 21'000, 200'000, 205'000}) play.Heard(ms);
  std::string note;
  auto info = Split(play.Answer("cQueryGameInfo", {}, note).at(0));
  ASSERT_EQ(info.size(), 3u);
  EXPECT_EQ(info[0], "sGameInfo");
  EXPECT_GT(std::stoll(info[1]), 1'000'000'000'000);  // the account's start, in milliseconds
  EXPECT_EQ(info[2], "25");  // 10.5 + 9.5 + 5 seconds; the 179 s gap is no play
  // An idle spell is timed once; with no hang-up spots it earns nothing.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  EXPECT_TRUE(Ask("cHungUpSet").empty());
  std::int64_t since = 0;
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) {
    since = t.TakeIdleSince();
    return t.SetIdleSince(now - 90'500);
  }));
  EXPECT_GE(since, now);
  EXPECT_EQ(Ask("cHungUpGet"), std::vector<std::string>{"sHungUpGet 90 0"});
  EXPECT_EQ(Ask("cHungUpGet"), std::vector<std::string>{"sHungUpGet 0 0"});
}

TEST_F(PlayRequestsTest, AReconnectedClientGoesOnWhereItWasWithoutEnteringAgain) {
  const std::string instance = ToDungeon();
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_EQ(PlayWorld::Line(Ask("cKillMob 3 1 " + std::string(kMob3)), "sKillMob").size(), 3u);
  // The instance handed out before the reconnection still takes the dungeon's portal.
  EXPECT_EQ(PlayWorld::Line(Ask(Portal(2, instance)), "sEnterMap").at(1), "1");
}

TEST_F(PlayRequestsTest, ClaimsThatDoNotHoldAreRefusedAndLogged) {
  LogCapture log;
  EXPECT_TRUE(Ask("cKillMob 3 1 " + std::string(kMob3)).empty());  // no map entered yet
  const std::string instance = ToDungeon();
  const std::string potion = ItemId(2002);
  struct Case {
    std::string request;
    std::vector<std::string> answer;
  };
  const Case cases[] = {
      {"cKillMob 2 1 " + std::string(kMob3), {}},  // another mob's row
      {"cKillMob 3 1 12345", {}},                  // nothing at that key
      {"cKillMob 3 x " + std::string(kMob3), {}},
      {"cKillMob 3 1", {}},
      {"cKillNpc 1 1 805339149", {}},  // an NPC of the town
      {"cResourcesKill 4 " + std::string(kWall1), {}},
      {Portal(1, instance), {}},  // the town's portal
      {Portal(2, instance).substr(0, Portal(2, instance).size() - 1) + "x", {}},  // no number
      {Portal(2, std::to_string(std::stoll(instance) - 1)), {}},                  // an old instance
      {"cTileArea 9 1 1", {}},
      {"cTileArea 1 1 900", {}},
      {"cMapTileArea 7", {}},
      {"cLiveSkill 1 " + std::string(kWall1) + " 0",
       {"sLiveSkill 1 " + std::string(kWall1) + " 0 0"}},
      {"cUseCombatItem 999999 1 1", {}},
      {"cUseCombatItem " + potion + " 5000 1", {"sUseCombatItem 2002 5000 1 0"}},
      {"cItemDrop " + potion + " 4", {}},
      {"cItemDrop " + potion + " 0", {}},
      {"cUseItem 0," + potion + ",9", {}},
      {"cUseItem 77," + potion + ",1", {}},  // no such target
      {"cQuickBar 10 " + potion, {}},
      {"cQuickBar 1 999999", {}},
      {"cCombin 1 0", {}},
      {"cCombin 1 31", {}},
      {"cCombin 1 1", {}},  // the materials are missing
      {"cCombin 2 1", {}},  // an unknown recipe
      {"cCombinLevel 2", {}},
      {"cAbilityUp 999", {}},
      {"cAbilityUp 101", {}},  // the materials are missing
      {"cEquipUse " + potion + " 1 1", {}},
      {"cAttackHurt 2 5", {}},
      {"cAttackHurt 1 -1", {}},
      {"cParterDie 999", {}},
      {"cAbilityHurtMp 999 5", {}},
      {"cEndlessEnter 1", {}},  // no endless map in the content
      {"cDreamLandEnter 1", {}},
      {"cQueryEndless 1", {"sQueryEndless 0 0 0 0 0"}},  // nothing reached yet
      {"cChangePartner 2", {"sChangePartner"}},          // no such partner: still answered
      {"cChangePartner x", {"sChangePartner"}},
      {"cChangePartner 1",
       {"sUserAttr " + std::to_string(w.db->UserOf(w.accountId)) + " partnerid 1",
        "sChangePartner"}},
      {"cParterDie 1", {}},
      {"cChangePartner 1", {"sChangePartner"}},  // down
      {"cTaskShowNpc 2", {}},                    // an NPC with no task to give
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.request), c.answer) << c.request;
  EXPECT_TRUE(log.Contains("no map entered yet, refused"));
  EXPECT_TRUE(log.Contains("refused: no such mob on this map"));
  EXPECT_TRUE(log.Contains("refused: not the map instance handed out"));
  EXPECT_TRUE(log.Contains("refused: the materials are not in the bag"));
  EXPECT_TRUE(log.Contains("no task to give"));
  // Nothing of it was kept: the bag is as it started, the dungeon untouched.
  auto enter = Enter("Dungeon1");
  EXPECT_EQ(std::vector<std::string>(enter.begin() + 5, enter.begin() + 11),
            (std::vector<std::string>{"0", "0", "0", "-1", "0", "0"}));
  session = w.Connect();
  EXPECT_EQ(PlayWorld::Line(w.LogIn(*session), "sLoadItem"), PlayWorld::Line(load, "sLoadItem"));
}

TEST_F(PlayRequestsTest, AnItemOverItsMapLimitFails) {
  ToDungeon();
  const std::string potion = ItemId(2002);  // five uses a map
  ASSERT_TRUE(w.db->Write(w.db->UserOf(w.accountId), [](PlayerTables& t) {
    for (int i = 0; i < 4; ++i) t.AddItemUse(2, 2002);
    return true;
  }));
  EXPECT_EQ(PlayWorld::Line(Ask("cUseCombatItem " + potion + " 4 13"), "sUseCombatItem"),
            (std::vector<std::string>{"sUseCombatItem", "2002", "4", "13", "1"}));
  EXPECT_EQ(Ask("cUseCombatItem " + potion + " 4 13"),
            std::vector<std::string>{"sUseCombatItem 2002 4 13 0"});
  EXPECT_EQ(Enter("Dungeon1").at(10), "2002,5");
}

TEST_F(PlayRequestsTest, CraftingAbilitiesEquipmentAndTheQuickBarChangeTheBag) {
  Enter("Scene1");
  const std::int64_t ore = Put(3001, 4);
  const std::int64_t gem = Put(3003, 1);
  const std::int64_t sword = Put(1001, 1, true);
  // Recipe 1 makes a 4001 of two 3001 and one 3003.
  auto made = Ask("cCombin 1 1");
  ASSERT_EQ(made.size(), 4u);
  EXPECT_EQ(made[0], "sItemAttr " + std::to_string(ore) + " num 2");
  EXPECT_EQ(made[1], "sItemAttr " + std::to_string(gem) + " num 0");
  EXPECT_TRUE(made[2].starts_with("sItem ") && made[2].ends_with(",4001,1,0,0,0")) << made[2];
  EXPECT_EQ(made[3], "sFormulaAttr 1 make_exp 10");
  // Stage 1 holds level 1 only: the next stage first, then level 2 (both free), then stage 3
  // for one 3004; three stages.
  EXPECT_TRUE(Ask("cCombinLevel 1").empty());
  EXPECT_EQ(Ask("cCombinUp 1"), std::vector<std::string>{"sCombinUp 1 2"});
  EXPECT_EQ(Ask("cCombinLevel 1"), std::vector<std::string>{"sCombinLevel 1 2"});
  EXPECT_TRUE(Ask("cCombinLevel 1").empty());
  EXPECT_TRUE(Ask("cCombinUp 1").empty());  // no 3004 in the bag
  const std::int64_t crystal = Put(3004, 1);
  EXPECT_EQ(Ask("cCombinUp 1"),
            (std::vector<std::string>{"sItemAttr " + std::to_string(crystal) + " num 0",
                                      "sCombinUp 1 3"}));
  EXPECT_TRUE(Ask("cCombinUp 1").empty());
  // Ability 1 of the lead partner: level 2 costs two 3001; level 3 more than the bag holds.
  EXPECT_EQ(Ask("cAbilityUp 101"),
            (std::vector<std::string>{"sItemAttr " + std::to_string(ore) + " num 0",
                                      "sAbilityAttr 101 level 2"}));
  EXPECT_TRUE(Ask("cAbilityUp 101").empty());
  const std::string id = std::to_string(sword);
  EXPECT_EQ(Ask("cEquipUse " + id + " 1 1"),
            std::vector<std::string>{"sEquipAttr " + id + " partner 1"});
  EXPECT_TRUE(Ask("cEquipUse " + id + " 999 1").empty());
  EXPECT_EQ(Ask("cEquipLock " + id), std::vector<std::string>{"sEquipAttr " + id + " suo 1"});
  const std::string made4001 = Split(Split(made[2])[1], ',')[0];
  EXPECT_EQ(Ask("cQuickBar 3 " + made4001), std::vector<std::string>{"sQuickBar 3 " + made4001});
  EXPECT_EQ(Ask("cQuickBar 1 0"), std::vector<std::string>{"sQuickBar 1 0"});
  EXPECT_EQ(Ask("cItemDrop " + made4001 + " 1"),
            std::vector<std::string>{"sItemAttr " + made4001 + " num 0"});
  // All of it comes back with the next load; the dropped item leaves its slot.
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_EQ(PlayWorld::Line(load, "sLoadQuickBar").at(1), "2," + ItemId(2002));
  EXPECT_EQ(PlayWorld::Line(load, "sLoadEquip").at(1), id + "*1001*1*0*100*100*0*0*1*0*0*0");
  EXPECT_EQ(PlayWorld::Line(load, "sLoadCombin").at(1), "1,2,3,1,10,1,0");
  EXPECT_NE(PlayWorld::Line(load, "sLoadPartner").at(1).find("&101,1,2;102,2,1&"),
            std::string::npos);
}

// ---- tasks, game events, the newbie chain, sign-in, naming and the town's services ----------

class QuestRequestsTest : public PlayRequestsTest {
 protected:
  std::int64_t User() { return w.db->UserOf(w.accountId); }
  void SetValue(const char* column, std::int64_t value) {
    EXPECT_TRUE(
        w.db->Write(User(), [&](PlayerTables& t) { return t.SetUserValue(column, value); }));
  }
  std::string Attr(const std::string& name, std::int64_t value) {
    return "sUserAttr " + std::to_string(User()) + " " + name + " " + std::to_string(value);
  }
  static bool Has(const std::vector<std::string>& answer, const std::string& line) {
    return std::find(answer.begin(), answer.end(), line) != answer.end();
  }
  // Whether the answer puts something in the bag (a new item or a new count).
  static bool Gives(const std::vector<std::string>& answer) {
    return std::any_of(answer.begin(), answer.end(),
                       [](const std::string& l) { return l.starts_with("sItem"); });
  }
  // The instance id of the held task of that row in an "sTaskQuery" answer, "" for none.
  std::string TaskId(std::int32_t row) {
    for (const std::string& r : Split(PlayWorld::Line(Ask("cTaskQuery"), "sTaskQuery").at(1), '|'))
      if (r != "0" && Split(r, ',').at(1) == std::to_string(row)) return Split(r, ',')[0];
    return "";
  }
};

TEST_F(QuestRequestsTest, TheLoadCarriesTheQuestStateAndANewPlayerHoldsItsFirstTasks) {
  EXPECT_TRUE(Has(load, "sLoadGameEvent 0"));
  for (const auto& [name, value] :
       std::initializer_list<std::pair<const char*, int>>{{"sign_day", 0},
                                                          {"sign_award", 0},
                                                          {"newbie_task", 1},
                                                          {"newbie_task_award", 1},
                                                          {"daily_task_count", 0}})
    EXPECT_TRUE(Has(load, Attr(name, value))) << name;
  EXPECT_TRUE(load.back().starts_with("sLoadUserEnd "));
  // New players are nameless: the client asks for a name before the first town.
  EXPECT_EQ(PlayWorld::Line(load, "sUser").at(5), "0");
  // The first main task and the branch task that counts kills, listed with the load.
  auto tasks = PlayWorld::Line(load, "sTaskQuery");
  ASSERT_EQ(tasks.size(), 2u);
  auto records = Split(tasks[1], '|');
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Split(records[0], ',').at(1), "1");
  EXPECT_EQ(Split(records[1], ',').at(1), "5");
  Enter("Scene1");
  EXPECT_EQ(PlayWorld::Line(Ask("cTaskQuery"), "sTaskQuery"), tasks);
}

TEST_F(QuestRequestsTest, HandingInTasksChecksTheirConditionsAndMovesTheStoryOn) {
  Enter("Scene1");
  LogCapture log;
  const std::string first = TaskId(1);
  auto done = Ask("cTaskSubmit 1");
  EXPECT_EQ(done.at(0), "sTaskFinish " + first);
  EXPECT_TRUE(Has(done, Attr("gold", 1100)));
  EXPECT_TRUE(Gives(done));  // the reward's items
  // The main story's next task comes with it.
  auto next = PlayWorld::Line(done, "sTask");
  ASSERT_EQ(next.size(), 2u);
  EXPECT_EQ(Split(next[1], ',').at(1), "4");
  EXPECT_EQ(TaskId(1), "");
  EXPECT_TRUE(Ask("cTaskSubmit 1").empty());
  EXPECT_TRUE(log.Contains("refused: the player holds no task of that row"));
  // A kill counts for the branch task that counts kills; once reached it can be handed in.
  EXPECT_TRUE(Ask("cTaskSubmit 5").empty());
  EXPECT_TRUE(log.Contains("refused: the task's count is not reached"));
  const std::string instance = ToDungeon();
  auto kill = Ask("cKillMob 3 1 " + std::string(kMob3));
  EXPECT_TRUE(Has(kill, "sTaskCount " + TaskId(5) + " 1"));
  EXPECT_EQ(Ask("cTaskSubmit 5").at(0).substr(0, 12), "sTaskFinish ");
  // A combat-value task is taken on the client's word.
  EXPECT_EQ(Ask("cTaskSubmit 4").at(0).substr(0, 12), "sTaskFinish ");
  EXPECT_TRUE(log.Contains("combat value taken on the client's word"));
  for (const char* bad : {"cTaskSubmit", "cTaskSubmit x", "cTaskSubmit -1"})
    EXPECT_TRUE(Ask(bad).empty()) << bad;
}

TEST_F(QuestRequestsTest, TheDailyTaskAndTheMarkersOfNpcsWithTasksToGive) {
  Enter("Scene1");
  LogCapture log;
  // NPC 1 gives the daily task; its main task is held already.
  EXPECT_EQ(Ask("cTaskShowNpc 1"), std::vector<std::string>{"sTaskShowNpc 1"});
  EXPECT_TRUE(Ask("cTaskShowNpc 2").empty());
  auto daily = PlayWorld::Line(Ask("cTaskAccept 0"), "sTask");
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(Split(daily[1], ',').at(1), "3");
  EXPECT_TRUE(Ask("cTaskAccept 0").empty());
  EXPECT_TRUE(log.Contains("refused: a daily task is held already"));
  EXPECT_TRUE(Ask("cTaskShowNpc 1").empty());
  // Its game events are not finished.
  EXPECT_TRUE(Ask("cTaskSubmit 3").empty());
  EXPECT_TRUE(log.Contains("refused: its game events are not all finished"));
  EXPECT_TRUE(Ask("cTaskAccept 1").empty());
}

TEST_F(QuestRequestsTest, GameEventsFollowTheirRowsAndFinishOnce) {
  Enter("Scene1");
  LogCapture log;
  // The first event asks for another lead partner; the second follows the first.
  EXPECT_TRUE(Ask("cGameEvent 1").empty());
  EXPECT_TRUE(log.Contains("refused: another partner must lead"));
  EXPECT_TRUE(Ask("cGameEvent 2").empty());
  EXPECT_TRUE(log.Contains("refused: the event it follows is not finished"));
  EXPECT_TRUE(Ask("cGameEvent 404").empty());
  auto story = Ask("cGameEvent 1001");
  EXPECT_EQ(story.at(0), "sGameEvent 1001");
  EXPECT_TRUE(Ask("cGameEvent 1001").empty());
  EXPECT_TRUE(log.Contains("refused: the event is finished already"));
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_TRUE(Has(load, "sLoadGameEvent 1001"));
}

TEST_F(QuestRequestsTest, TheNewbieChainAndTheDailySignIn) {
  Enter("Scene1");
  auto first = Ask("cNewBieTaskReward");
  EXPECT_TRUE(Has(first, Attr("newbie_task", 2)));
  EXPECT_TRUE(Has(first, Attr("newbie_task_award", 1)));
  Ask("cNewBieTaskReward");
  auto last = Ask("cNewBieTaskReward");
  EXPECT_TRUE(Has(last, Attr("newbie_task", 0)));
  EXPECT_TRUE(Ask("cNewBieTaskReward").empty());

  auto signed_ = Ask("cSignAward");
  EXPECT_TRUE(Has(signed_, Attr("sign_award", 1)));
  EXPECT_TRUE(Gives(signed_));  // day 1's item
  EXPECT_TRUE(Ask("cSignAward").empty());
  // On the next day the claimed day counts as signed and today's award is open again.
  EXPECT_TRUE(w.db->Write(User(), [](PlayerTables& t) {
    QuestTables q(t);
    auto st = q.State(QuestServices::Today());
    st->signDate -= 1;
    return q.SetState(*st);
  }));
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_TRUE(Has(load, Attr("sign_day", 1)));
  EXPECT_TRUE(Has(load, Attr("sign_award", 0)));
}

TEST_F(QuestRequestsTest, NamingIsFreeOnceAndARenameCostsMoney) {
  LogCapture log;
  // Before any map: the first town waits for the name.
  const std::string bad[] = {"cRename A", "cRename ABCDEFGHI", "cRename xGMx", "cRename Ab!",
                             "cRename"};
  for (const std::string& r : bad) EXPECT_TRUE(Ask(r).empty()) << r;
  EXPECT_TRUE(log.Contains("refused: not a name the rule allows"));
  // The stand-in's nameless team, as it stores it: the wire's empty text.
  EXPECT_TRUE(w.db->Write(User(), [](PlayerTables& t) { return QuestTables(t).SetName("0"); }));
  EXPECT_EQ(Ask("cRename Ayla"),
            std::vector<std::string>{"sUserAttr " + std::to_string(User()) + " name Ayla"});
  SetValue("money", 49);
  EXPECT_TRUE(Ask("cRename Borin").empty());
  EXPECT_TRUE(log.Contains("refused: a rename costs more money than the player has"));
  SetValue("money", 60);
  EXPECT_EQ(Ask("cRename Borin"),
            (std::vector<std::string>{Attr("money", 10),
                                      "sUserAttr " + std::to_string(User()) + " name Borin"}));
  session = w.Connect();
  load = w.LogIn(*session);
  EXPECT_EQ(PlayWorld::Line(load, "sUser").at(5), "Borin");
}

TEST_F(QuestRequestsTest, TheTownsServicesAreAnsweredOnceTheirPriceIsPaid) {
  Enter("Scene1");
  LogCapture log;
  // NPC 1 stands at (2, 13) of the town (its layout's tile key).
  EXPECT_EQ(Ask("cPlayGame 8801 2 13 1"), std::vector<std::string>{"sPlayGame 8801 2 13 1"});
  EXPECT_TRUE(Ask("cPlayGame 8801 3 13 1").empty());
  EXPECT_TRUE(log.Contains("refused: no such NPC at that cell"));
  EXPECT_TRUE(Ask("cPlayGame 5 2 13 1").empty());  // a shop option is no game
  // The card game costs one 3001.
  EXPECT_TRUE(Ask("cPlayGame 13 2 13 1").empty());
  EXPECT_TRUE(log.Contains("refused: the materials are not in the bag"));
  Put(3001, 1);
  EXPECT_FALSE(PlayWorld::Line(Ask("cPlayGame 13 2 13 1"), "sPlayGame").empty());
  EXPECT_EQ(Ask("cQiDao"), std::vector<std::string>{"sQiDao 0"});
  EXPECT_TRUE(Has(Ask("cPartnerSleep"), "sPartnerSleep"));
  SetValue("gold", 0);
  EXPECT_TRUE(Ask("cPartnerSleep").empty());
  EXPECT_TRUE(Ask("cXuYuan").empty());
  EXPECT_TRUE(log.Contains("refused: no wish left"));
  SetValue("wish_count", 1);
  EXPECT_TRUE(Ask("cXuYuan").empty());
  SetValue("gold", 500);
  auto wish = PlayWorld::Line(Ask("cXuYuan"), "sXuYuan");
  ASSERT_EQ(wish.size(), 3u);
  EXPECT_TRUE(wish[1] == "0" || wish[1] == "1" || wish[1] == "2") << wish[1];
  EXPECT_TRUE(Ask("cXuYuan").empty());
  // The lead partner lacks the talk contest's mana.
  EXPECT_TRUE(Ask("cTalkBurst 1 2 13").empty());
  EXPECT_TRUE(log.Contains("refused: the lead partner lacks the mana"));
  EXPECT_TRUE(w.db->Write(
      User(), [](PlayerTables& t) { return t.SetPartnerValue(t.PartnerOfRow(1), "mp", 40); }));
  auto talk = PlayWorld::Line(Ask("cTalkBurst 1 2 13"), "sTalkBurst");
  ASSERT_EQ(talk.size(), 6u);
  EXPECT_EQ(talk[4], "1,2");
}

// The outcomes of the contests are the client's claims: one is taken per contest the server
// started, and a refused one changes nothing.
TEST_F(QuestRequestsTest, AContestsResultIsTakenOnceAndOnlyForAContestTheServerStarted) {
  Enter("Scene1");
  // A request the server answers with nothing and the note its log line gives it.
  auto unanswered = [&](const char* request, const char* note) {
    LogCapture log;
    EXPECT_TRUE(Ask(request).empty()) << request;
    EXPECT_TRUE(log.Contains(note)) << request << ": " << note;
  };
  auto started = [&](std::int32_t kind) {
    std::optional<std::int32_t> npc;
    EXPECT_TRUE(w.db->Write(User(), [&](PlayerTables& t) {
      npc = QuestTables(t).StartedGame(kind);
      return true;
    }));
    return npc;
  };
  auto money = [&] {
    std::optional<std::int64_t> value;
    EXPECT_TRUE(w.db->Write(User(), [&](PlayerTables& t) {
      value = t.UserValue("money");
      return true;
    }));
    return value.value_or(-1);
  };
  constexpr const char* kNoGame = "refused: no such game was started or it is settled";
  constexpr const char* kNoTalk = "refused: no talk contest was started or it is settled";
  constexpr const char* kNoPuzzle = "refused: no sliding puzzle was started or it is settled";
  SetValue("money", 10);
  for (const auto& [request, note] : std::initializer_list<std::pair<const char*, const char*>>{
           {"cGameReslut 11 1", kNoGame},
           {"cGameReslut 12 1", kNoGame},
           {"cTalkBurstReslut 1 1", kNoTalk},
           {"cNineHelp", kNoPuzzle},
           {"cGameReslut 11 0", "malformed"},
           {"cGameReslut 13 1", "malformed"},
           {"cTalkBurstReslut 1 2", "malformed"}})
    unanswered(request, note);
  EXPECT_EQ(money(), 10);

  // The take-away game (option 8801): one win per game, and no other game's result counts.
  EXPECT_FALSE(PlayWorld::Line(Ask("cPlayGame 8801 2 13 1"), "sPlayGame").empty());
  EXPECT_EQ(started(11), 1);
  unanswered("cGameReslut 12 1", kNoGame);
  unanswered("cNineHelp", kNoPuzzle);
  EXPECT_EQ(started(11), 1);
  unanswered("cGameReslut 11 1", "settled: the player won");
  EXPECT_FALSE(started(11));
  unanswered("cGameReslut 11 1", kNoGame);

  // The sliding puzzle (option 8802): its help is sold while it lasts, not after its win.
  EXPECT_FALSE(PlayWorld::Line(Ask("cPlayGame 8802 2 13 1"), "sPlayGame").empty());
  EXPECT_TRUE(Has(Ask("cNineHelp"), "sNineHelp"));
  const std::int64_t afterHelp = money();
  EXPECT_LT(afterHelp, 10);
  unanswered("cGameReslut 12 1", "settled: the player won");
  unanswered("cNineHelp", kNoPuzzle);
  EXPECT_EQ(money(), afterHelp);

  // The talk contest: settled once, by a win or a loss, and only with its own NPC.
  EXPECT_TRUE(w.db->Write(
      User(), [](PlayerTables& t) { return t.SetPartnerValue(t.PartnerOfRow(1), "mp", 40); }));
  EXPECT_FALSE(PlayWorld::Line(Ask("cTalkBurst 1 2 13"), "sTalkBurst").empty());
  unanswered("cTalkBurstReslut 2 1", "refused: the talk contest was started with another NPC");
  EXPECT_EQ(started(QuestTables::kTalkContest), 1);
  unanswered("cTalkBurstReslut 1 0", "settled: the player lost");
  unanswered("cTalkBurstReslut 1 1", kNoTalk);
  EXPECT_FALSE(started(QuestTables::kTalkContest));
}

// The hang-up spots, triple time and the idle result; mercenary contracts with the length the
// server computes.
TEST_F(PlayRequestsTest, HangUpSpotsAreCheckedAndPayOnTheWayBack) {
  Enter("Scene1");
  const std::int64_t user = w.db->UserOf(w.accountId);
  const std::string uid = std::to_string(user);
  struct Case {
    const char* request;
    std::vector<std::string> answer;
  } cases[] = {{"cHangUp 1 0 0", {"sHangUp 1 0 0"}},
               {"cHangUp 1 1 0", {}},   // twice
               {"cHangUp 2 0 0", {}},   // behind a challenge
               {"cHangUp 77 0 0", {}},  // no such spot
               {"cHangUp 1 x 0", {}},
               {"cHangUp 0 0 0", {"sHangUp 0 0 0"}},
               {"cHangUp 0 1 0", {"sHangUp 0 1 0"}}};
  for (const Case& c : cases) EXPECT_EQ(Ask(c.request), c.answer) << c.request;
  // Passed, challenge 1 opens the spot behind it.
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) {
    localserver::SqlStatement s(t.handle(),
                                "INSERT INTO progress_challenges VALUES (?1, 1, 1, 0, 1);");
    return s.Bind(1, user).Done();
  }));
  EXPECT_EQ(Ask("cHangUp 2 1 0"), (std::vector<std::string>{"sHangUp 2 1 0"}));
  EXPECT_EQ(Ask("cHangUp 0 1 0"), (std::vector<std::string>{"sHangUp 0 1 0"}));

  ASSERT_TRUE(w.db->Write(user, [](PlayerTables& t) { return t.SetUserValue("money", 30); }));
  EXPECT_EQ(Ask("cBuyHungUpTime"),
            (std::vector<std::string>{"sUserAttr " + uid + " money 10",
                                      "sUserAttr " + uid + " hung_up_buy_time 5400"}));
  EXPECT_TRUE(Ask("cBuyHungUpTime").empty());  // 10 money left of 20

  // Idle 1200 s, all of it triple: spot 1 (a cool-down of 600 s) yields 6 of item 3002.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) { return t.SetIdleSince(now - 1'200'500); }));
  const auto back = Ask("cHungUpGet");
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.back(), "sHungUpGet 1200 3002,6");
  EXPECT_NE(std::find(back.begin(), back.end(), "sUserAttr " + uid + " hung_up_buy_time 4200"),
            back.end());
  EXPECT_EQ(Ask("cHungUpGet").back(), "sHungUpGet 0 0");
}

TEST_F(PlayRequestsTest, AContractsLengthIsTheServersAndItsAwardWaitsForItsEnd) {
  Enter("Scene1");
  const std::int64_t user = w.db->UserOf(w.accountId);
  // Row 1: 3600 s or 28800 s for one partner; row 2 waits for a challenge.
  const std::vector<std::string> refused[] = {
      Ask("cMercenarySet 3600 2 0,2;"),        // locked
      Ask("cMercenarySet 3600 9 0,2;"),        // no row
      Ask("cMercenarySet 3600 1 0"),           // nobody sent
      Ask("cMercenarySet 1 1 0,2;1,3;"),       // a length the row does not give
      Ask("cMercenarySet 3600 1 0,2;1,3;"),    // the length of one partner for two
      Ask("cMercenarySet 1800 1 0,2;1,999;"),  // not the player's partner
      Ask("cMercenarySet 1800 1 0,2;1,2;"),    // one partner twice
      Ask("cMercenarySet 1800 1 0,2;0,3;"),    // one slot twice
      Ask("cMercenarySet 1800 1 9,2;1,3;"),    // a slot no window has
  };
  for (const auto& answer : refused) EXPECT_TRUE(answer.empty());
  const auto started = Ask("cMercenarySet 14400 1 2,3;0,2;");
  ASSERT_EQ(started.size(), 1u);
  const auto record = Split(Split(started[0]).at(1), '*');
  ASSERT_EQ(record.size(), 5u);
  EXPECT_EQ(record[0], "1");
  EXPECT_EQ(record[1], "1");
  EXPECT_EQ(record[2], "14400");
  EXPECT_EQ(record[4], "0,2;2,3;");
  EXPECT_TRUE(Ask("cMercenarySet 1800 1 0,4;").empty());  // it runs already
  EXPECT_TRUE(Ask("cMercenaryAward 1").empty());          // not over yet

  ASSERT_TRUE(w.db->Write(user, [](PlayerTables& t) {
    auto m = t.MercenaryOf(1);
    m->end = 1000;
    return t.PutMercenary(*m);
  }));
  const auto award = Ask("cMercenaryAward 1");
  ASSERT_GE(award.size(), 2u);
  EXPECT_EQ(award[award.size() - 2], "sMercenarySet 1*0*0*0*0");
  EXPECT_EQ(award.back(), "sMercenaryAward 3003,3");
  EXPECT_TRUE(Ask("cMercenaryAward 1").empty());

  // The next login hands back the running spots, the idle limits and the contracts, before the
  // load's last line.
  ASSERT_FALSE(Ask("cHangUp 0 1 0").empty());
  std::vector<std::string> lines{"sUser", "sLoadUserEnd"};
  PlayRequests::AddBetweenLoadLines(*w.db, user, lines);
  const std::string head = "sUserAttr " + std::to_string(user) + " ";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "sUser", "sHangUp 0 1 0", head + "hung_up_max_time 28800",
                       head + "hung_up_buy_time 0", "sMercenaryQuery 1*0*0*0*0", "sLoadUserEnd"}));
}

TEST_F(PlayRequestsTest, BraveTasksAreReleasedTakenAndPaidAsTheServerChecks) {
  Enter("Scene1");
  const std::int64_t user = w.db->UserOf(w.accountId);
  const std::string uid = std::to_string(user);
  auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // Releasing spends one release item and puts a plain task of its kind on the board.
  ASSERT_TRUE(
      w.db->Write(user, [](PlayerTables& t) { return t.AddItem(40114, 1, false).has_value(); }));
  EXPECT_TRUE(Ask("cReleaseTask 5").empty());      // not a release item
  EXPECT_TRUE(Ask("cReleaseTask 40115").empty());  // none in the bag
  const auto released = Ask("cReleaseTask 40114");
  ASSERT_FALSE(released.empty());
  EXPECT_TRUE(released.back().starts_with("sReleaseTask 1 "));
  EXPECT_TRUE(has(released, "sUserAttr " + uid + " release_task_count 1"));
  EXPECT_TRUE(Ask("cReleaseTask 40114").empty());  // the item is spent
  // The player's own task is not offered to them; another player's is, its name made safe.
  EXPECT_EQ(Ask("cBraveTaskQuery 0"), std::vector<std::string>{"sBraveTaskQuery 0 0"});
  std::int64_t other = 0, herbs = 0;
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  ASSERT_TRUE(w.db->Write(user + 1000, [&](PlayerTables& t) {
    other = t.PostBrave(2, "Eve,x|y", now).value_or(0);
    herbs = t.PostBrave(1, "Eve", now - 4000).value_or(0);  // its board time is over
    return other > 0 && herbs > 0;
  }));
  const std::string offered = std::to_string(other) + ",2,Eve_x_y,0";
  EXPECT_EQ(Ask("cBraveTaskQuery 0"), std::vector<std::string>{"sBraveTaskQuery 0 " + offered});
  EXPECT_TRUE(Ask("cBraveTaskQuery 2").empty());

  // Taking: the player's own, short of gold, then paid; a second try finds it gone.
  EXPECT_TRUE(Ask("cTaskAuction 1").empty());
  ASSERT_TRUE(w.db->Write(user, [](PlayerTables& t) { return t.SetUserValue("gold", 199); }));
  EXPECT_TRUE(Ask("cTaskAuction " + std::to_string(other)).empty());
  ASSERT_TRUE(w.db->Write(user, [](PlayerTables& t) { return t.SetUserValue("gold", 250); }));
  const std::string id = std::to_string(other);
  EXPECT_EQ(Ask("cTaskAuction " + id),
            (std::vector<std::string>{"sUserAttr " + uid + " gold 50",
                                      "sUserAttr " + uid + " accept_task_count 1",
                                      "sBraveTaskAuction " + id + " 2 0", "sAcceptBraveTask 2"}));
  EXPECT_EQ(Ask("cTaskAuction " + id),
            std::vector<std::string>{"sBraveTaskAuction " + id + " 0 1"});
  EXPECT_EQ(Ask("cTaskAuction " + std::to_string(herbs)),
            std::vector<std::string>{"sBraveTaskAuction " + std::to_string(herbs) + " 1 1"});
  const auto mine = Ask("cBraveTaskQuery 1");
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_TRUE(mine[0].starts_with("sBraveTaskQuery 1 " + id + ",2,1,")) << mine[0];

  // The reward waits for the wait and for the count the row asks.
  EXPECT_TRUE(Ask("cTaskReward " + id).empty());
  auto startedAgo = [&](std::int64_t seconds) {
    ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) {
      auto held = t.HeldBraveOf(other);
      if (!held) return false;
      held->start = now - seconds;
      return t.DropHeld(other) && t.Hold(*held);
    }));
  };
  startedAgo(700);
  EXPECT_TRUE(Ask("cTaskReward " + id).empty());  // 0 of 5
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) {
    auto held = t.HeldBraveOf(other);
    held->process = 5;
    return t.DropHeld(other) && t.Hold(*held);
  }));
  EXPECT_TRUE(Ask("cTaskReward 999").empty());
  const auto paid = Ask("cTaskReward " + id);
  ASSERT_FALSE(paid.empty());
  EXPECT_EQ(paid.back(), "sBraveTaskReward " + id + " 0");
  EXPECT_TRUE(has(paid, "sUserAttr " + uid + " accept_task_count 0"));
  EXPECT_TRUE(Ask("cTaskReward " + id).empty());

  // A task not finished in its time leaves the list.
  ASSERT_TRUE(w.db->Write(user, [&](PlayerTables& t) {
    return t.Hold({herbs, 1, "Eve", now - 4000, now - 4000, 0});
  }));
  EXPECT_EQ(Ask("cBraveTaskQuery 1"),
            (std::vector<std::string>{"sUserAttr " + uid + " accept_task_count 0",
                                      "sBraveTaskQuery 1 0"}));
}

// The mail box, rankings, head icons and the glory war against the server's own opponent.
class SocialRequestsTest : public PlayRequestsTest {
 protected:
  void SetUp() override {
    PlayRequestsTest::SetUp();
    Enter("Scene1");
    user = std::to_string(w.db->UserOf(w.accountId));
  }
  std::vector<std::string> Tags(const std::vector<std::string>& lines) {
    std::vector<std::string> tags;
    for (const std::string& l : lines) tags.push_back(Split(l).at(0));
    return tags;
  }
  std::string user;
};

TEST_F(SocialRequestsTest, TheBoxIsFilledOnceAndAttachmentsAreGrantedOnce) {
  const auto box = Ask("cMailQuery");
  ASSERT_EQ(box.size(), 4u);
  EXPECT_EQ(box.back(), "sMailEnd");
  const auto gift = Split(box[0]);  // 500 gold, two 3001 and three 2001
  EXPECT_EQ(gift.at(2), "0");
  EXPECT_EQ(gift.at(8), "3001,2;2001,3");
  const std::string giftId = gift.at(1), parcelId = Split(box[1]).at(1),
                    noticeId = Split(box[2]).at(1);
  EXPECT_EQ(Ask("cMailQuery"), box);
  EXPECT_TRUE(Ask("cMailOperate 2 " + giftId).empty());  // the attachment waits
  const auto granted = Ask("cMailOperate 1 " + giftId);
  ASSERT_FALSE(granted.empty());
  EXPECT_EQ(Split(granted[0]).at(2), "gold");
  EXPECT_TRUE(Ask("cMailOperate 1 " + giftId).empty());    // taken already
  EXPECT_TRUE(Ask("cMailOperate 1 " + noticeId).empty());  // nothing attached
  EXPECT_TRUE(Ask("cMailOperate 1 999999").empty());       // not the player's
  EXPECT_TRUE(Ask("cMailOperate 7 " + giftId).empty());    // no such operation
  EXPECT_TRUE(Ask("cMailOperate 0 " + noticeId).empty());
  const auto after = Ask("cMailQuery");
  EXPECT_EQ(Split(after[0]).at(2), "2");
  EXPECT_EQ(Split(after[2]).at(2), "1");
  // Quick operations: the parcel is granted, then every finished mail goes.
  const auto quick = Ask("cMailQuickOperate 1");
  ASSERT_FALSE(quick.empty());
  EXPECT_EQ(Split(quick[0]).at(2), "money");
  EXPECT_TRUE(Ask("cMailQuickOperate 1").empty());
  Ask("cMailQuickOperate 2");
  EXPECT_EQ(Ask("cMailQuery"), std::vector<std::string>{"sMailEnd"});
  (void)parcelId;
}

TEST_F(SocialRequestsTest, RankingsAndAnotherPlayersTeam) {
  const auto ranks = Split(Ask("cRankQuery 0").at(0));
  ASSERT_EQ(ranks.size(), 4u);
  EXPECT_EQ(ranks[1], "0");
  EXPECT_EQ(ranks[2], "1");
  const auto row = Split(ranks[3], ',');
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[0], user);
  EXPECT_EQ(Ask("cRankQuery 103"), std::vector<std::string>{"sRankQuery 103 0 0"});
  EXPECT_TRUE(Ask("cRankQuery 50").empty());
  const auto watch = Split(Ask("cPlayerRankQuery " + user).at(0));
  ASSERT_EQ(watch.size(), 9u);
  EXPECT_EQ(watch[1], row[4]);  // the team value is the combat list's score
  for (const std::string& partner : Split(watch[8], '|'))
    EXPECT_EQ(Split(partner, ';').size(), 5u) << partner;
  EXPECT_TRUE(Ask("cPlayerRankQuery 424242").empty());
  EXPECT_EQ(Ask("cHeadIcon 1"), std::vector<std::string>{"sUserAttr " + user + " headicon 1"});
  EXPECT_TRUE(Ask("cHeadIcon 999").empty());
}

TEST_F(SocialRequestsTest, AGloryWarFromTheJoinToTheTown) {
  EXPECT_EQ(Ask("cGloryWar"), (std::vector<std::string>{"sUserAttr " + user + " glory_war_gold 300",
                                                        "sGloryWar 0 0 0 0 0"}));
  EXPECT_TRUE(Ask("cGloryWarReady").empty());  // no war yet
  EXPECT_EQ(Ask("cGloryWarJoin 3 4"), std::vector<std::string>{"sGloryWarJoin"});
  EXPECT_TRUE(Ask("cGloryWarJoin 3 4").empty());
  EXPECT_EQ(Tags(Ask("cHeart 1")), (std::vector<std::string>{"sHeart", "sGloryWarStart"}));
  EXPECT_TRUE(Ask("cGloryWarMatchCancel").empty());  // matched already
  const auto moved = Ask("cHeart 2");
  ASSERT_EQ(Tags(moved).back(), "sEnterMap");
  EXPECT_EQ(Split(moved.back()).at(1), "5");
  EXPECT_EQ(
      Tags(Ask("cGloryWarReady")),
      (std::vector<std::string>{"sUserAttr", "sGloryWarInfo", "sGloryWarInfo", "sGloryWarAddMob"}));
  EXPECT_EQ(Tags(Ask("cGloryWarReady")),
            (std::vector<std::string>{"sUserAttr", "sGloryWarInfo", "sGloryWarInfo"}));
  // Level 1 prices: 100 a level, 80 a monster.
  EXPECT_EQ(Ask("cGloryWarOpType 1"),
            (std::vector<std::string>{"sUserAttr " + user + " glory_war_gold 200",
                                      "sGloryWarInfo " + user + " 2 2"}));
  EXPECT_EQ(Tags(Ask("cGloryWarOpType 3")),
            (std::vector<std::string>{"sUserAttr", "sGloryWarInfo"}));
  EXPECT_EQ(Tags(Ask("cGloryWarOpType 3")),
            (std::vector<std::string>{"sUserAttr", "sGloryWarInfo"}));
  EXPECT_TRUE(Ask("cGloryWarOpType 3").empty());  // 40 left
  EXPECT_TRUE(Ask("cGloryWarOpType 4").empty());
  const auto ended = Ask("cGloryWarEnd");  // before the result: an escape
  ASSERT_GE(ended.size(), 2u);
  EXPECT_EQ(ended[0], "sGloryWarWin -" + user + " 3");
  EXPECT_EQ(Split(ended.back()).at(1), "1");
  EXPECT_EQ(Ask("cGloryWar").at(1), "sGloryWar 0 1 0 0 0");
  EXPECT_TRUE(Ask("cGloryWarEnd").empty());
}

TEST_F(SocialRequestsTest, TheOpponentOverrunIsAWin) {
  Ask("cGloryWarJoin 0 0");
  Ask("cHeart 1");
  Ask("cHeart 2");
  Ask("cGloryWarReady");
  Ask("cGloryWarOpType 3");
  Ask("cGloryWarOpType 3");
  const auto won = Ask("cGloryWarOpType 3");
  ASSERT_FALSE(won.empty());
  EXPECT_EQ(won.back(), "sGloryWarWin " + user + " 0");
  EXPECT_EQ(Tags(Ask("cGloryWarEnd")).back(), "sEnterMap");
  EXPECT_EQ(Ask("cGloryWar").at(1), "sGloryWar 30 1 1 1 1");
}

}  // namespace
}  // namespace varnos::localserver
