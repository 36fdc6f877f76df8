#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/ProgressionServices.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/SampleTeam.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

using varnos::testing::LogCapture;
using Lines = std::vector<std::string>;

// The sample content and a fresh database with one player who asks.
class ProgressionServicesTest : public ::testing::Test {
 protected:
  ProgressionServicesTest()
      : content(GameContent::Build(VARNOS_ASSETS_DIR)),
        sample(SampleTeam::Build(VARNOS_ASSETS_DIR)) {
    db = Database::Open(folder.path() / "db.sqlite3", nullptr);
    user = db->CreateUser(*db->CreateAccount("player-1", "hash"), sample);
    services = std::make_unique<ProgressionServices>(db.get(), &content, user);
  }

  // The answer to the request line; `note` says why it was refused.
  Lines Ask(const std::string& line) {
    auto parts = fields::Parts(line, ' ');
    const std::string tag = parts.front();
    parts.erase(parts.begin());
    note.clear();
    return services->Answer(tag, parts, note);
  }
  std::string Attr(const char* name, std::int64_t value) const {
    return "sUserAttr " + std::to_string(user) + " " + name + " " + std::to_string(value);
  }
  void Set(const char* column, std::int64_t value) {
    ASSERT_TRUE(db->Write(user, [&](PlayerTables& t) { return t.SetUserValue(column, value); }));
  }
  void Points(std::int32_t count) {
    ASSERT_TRUE(db->Write(user, [&](PlayerTables& t) {
      return t.AddItem(ProgressionServices::kPointItem, count, false).has_value();
    }));
  }
  std::int32_t MapId(const char* scene) { return content.MapByScene(scene)->id; }
  // What the server adds to the entry of a map.
  Lines Enter(const char* scene) {
    Lines out;
    EXPECT_TRUE(
        db->Write(user, [&](PlayerTables& t) { return services->Entered(t, MapId(scene), out); }));
    return out;
  }
  // Kills every mob of the map, the lines of each kill after the first.
  Lines KillAll(const char* scene) {
    Lines out;
    const GameContent::Map& map = *content.MapByScene(scene);
    EXPECT_TRUE(db->Write(user, [&](PlayerTables& t) {
      for (const auto& [key, placed] : map.objects)
        if (placed.type == SceneObjType::Mob &&
            (!t.Mark(map.id, MapMark::Mob, key) || !services->Killed(t, map.id, out)))
          return false;
      return true;
    }));
    return out;
  }
  std::vector<std::string> Load(std::string_view tag) {
    for (const std::string& line : db->LoadPlayer(user)->LoadLines(0))
      if (line.starts_with(std::string(tag) + " ")) return fields::Parts(line, ' ');
    return {};
  }

  engine::testing::TempFolder folder;
  GameContent content;
  PlayerState sample;
  std::unique_ptr<Database> db;
  std::int64_t user = 0;
  std::unique_ptr<ProgressionServices> services;
  std::string note;
};

TEST_F(ProgressionServicesTest, TechnologiesAreStudiedWhenOpenBelowTheirTopAndPaidWithPoints) {
  LogCapture log;
  Points(350);
  struct Case {
    std::string request;
    std::string last;  // the answer's last line, "" for a refusal
    std::string refusal;
    std::int32_t give = 0;  // points given after the request
  };
  const Case cases[] = {
      // Technology 12 needs technology 1 at level 1; its first level costs 300.
      {"cTechTree 12", "", "refused: not open"},
      {"cTechTree 1", "sTechTree 1 1", ""},  // 100: 250 left
      {"cTechTree 12", "", "refused: the materials are not in the bag"},
      {"cTechTree 1", "sTechTree 1 2", "", 1000},  // 200: 50 left, then 1,050
      {"cTechTree 12", "sTechTree 12 1", ""},
      {"cTechTree 1", "sTechTree 1 3", ""},
      {"cTechTree 1", "", "refused: not open or at its highest level"},
      {"cTechTree 19", "", "refused: not open"},  // needs technology 22
      {"cTechTree 99", "", "refused: no such technology"},
      {"cTechTree x", "", fields::kMalformed},
  };
  for (const Case& c : cases) {
    Lines answer = Ask(c.request);
    if (c.last.empty()) {
      EXPECT_TRUE(answer.empty()) << c.request;
    } else {
      ASSERT_EQ(answer.size(), 2u) << c.request << ": " << note;  // the points' count first
      EXPECT_TRUE(answer[0].starts_with("sItem")) << answer[0];
      EXPECT_EQ(answer[1], c.last);
    }
    EXPECT_TRUE(note.starts_with(c.refusal)) << c.request << ": " << note;
    if (c.give) Points(c.give);
  }
  EXPECT_EQ(Load("sLoadTechTree").at(1), "1,3;12,1");
}

TEST_F(ProgressionServicesTest, ScienceIsBoughtOnceInOrderWithItsChallengeAndMoney) {
  LogCapture log;
  EXPECT_EQ(Ask("cScience"), Lines{"sScience 0"});
  Set("money", 150);
  EXPECT_TRUE(Ask("cBuyScience 2").empty());  // its front entry is not bought
  EXPECT_EQ(Ask("cBuyScience 1"), (Lines{Attr("money", 50), "sBuyScience 1"}));
  EXPECT_TRUE(Ask("cBuyScience 1").empty());
  EXPECT_TRUE(note.starts_with("refused: bought already")) << note;
  Set("money", 1000);
  // Entry 2 also needs challenge 1 passed.
  EXPECT_TRUE(Ask("cBuyScience 2").empty());
  KillAll("Challenge1");
  EXPECT_EQ(Ask("cBuyScience 2"), (Lines{Attr("money", 700), "sBuyScience 2"}));
  Set("money", 10);
  EXPECT_TRUE(Ask("cBuyScience 3").empty());
  EXPECT_EQ(note, "refused: too little money");
  EXPECT_EQ(Ask("cScience"), Lines{"sScience 1,2"});
  EXPECT_TRUE(Ask("cBuyScience 9").empty());
}

TEST_F(ProgressionServicesTest, AMapListAchievementFinishesOnItsLastMapAndIsClaimedOnce) {
  LogCapture log;
  // Kinds 1 (three steps) and 2 (a map list over Dungeon1 and Challenge1) are of main type 2.
  EXPECT_EQ(Ask("cAchievementQuery 2"),
            Lines{"sLoadAchievement 2 101,0,0|102,0,0|103,0,0|201,0,0"});
  EXPECT_TRUE(Ask("cAchievementAward 201").empty());
  EXPECT_TRUE(Enter("Dungeon1").empty());
  EXPECT_TRUE(Enter("Dungeon1").empty());
  Lines challenge = Enter("Challenge1");
  ASSERT_EQ(challenge.size(), 2u);
  EXPECT_EQ(challenge[1], "sAchievementFinish 201");
  // Entered again, it is not finished a second time.
  EXPECT_EQ(Enter("Challenge1").size(), 1u);
  EXPECT_EQ(Ask("cAchievementQuery 2"),
            Lines{"sLoadAchievement 2 101,0,0|102,0,0|103,0,0|201,3,0"});
  // Reward 12 pays nothing in money or gold; the points are the row's.
  EXPECT_EQ(Ask("cAchievementAward 201"),
            (Lines{Attr("achievement", 15), "sAchievementAward 201"}));
  EXPECT_TRUE(Ask("cAchievementAward 201").empty());
  EXPECT_EQ(note, "refused: not finished or already claimed");
  EXPECT_EQ(Ask("cAchievementQuery 2"),
            Lines{"sLoadAchievement 2 101,0,0|102,0,0|103,0,0|201,3,1"});
  for (const char* bad : {"cAchievementQuery 0", "cAchievementQuery 6", "cAchievementAward 9"})
    EXPECT_TRUE(Ask(bad).empty()) << bad;
}

TEST_F(ProgressionServicesTest, AChallengeCountsItsEntriesPassesOnItsLastMobAndPaysItsAwardOnce) {
  LogCapture log;
  EXPECT_TRUE(Ask("cChallengeAward 1").empty());
  EXPECT_EQ(Enter("Challenge1").front(), "sChallenge 1,0,0,1");
  // Every mob of the map but the last passes nothing, the last passes the challenge.
  Lines kills = KillAll("Challenge1");
  ASSERT_FALSE(kills.empty());
  EXPECT_EQ(kills.back(), "sChallenge 1,1,0,1");
  EXPECT_EQ(std::count(kills.begin(), kills.end(), "sChallenge 1,1,0,1"), 1);
  EXPECT_EQ(
      Ask("cChallengeAward 1"),
      (Lines{Attr("money", 10), Attr("gold", sample.GetInt("gold") + 300), "sChallenge 1,1,1,1"}));
  EXPECT_TRUE(Ask("cChallengeAward 1").empty());
  EXPECT_EQ(note, "refused: not passed or already claimed");
  // A copy has no award to claim.
  EXPECT_TRUE(Ask("cChallengeAward 2").empty());
  EXPECT_EQ(Load("sLoadChallenge").at(1), "1,1,1,1");
}

TEST_F(ProgressionServicesTest, TheLoadOpensEveryChallengeOfTheRowsAndKeepsTheStoredRecords) {
  ASSERT_TRUE(content.progression && content.progression->challenges.size() > 1);
  struct Case {
    bool entered;
    std::string first;  // the first challenge's record
  };
  for (const Case& c : {Case{false, "1,0,0,0"}, Case{true, "1,0,0,1"}}) {
    SCOPED_TRACE(c.first);
    if (c.entered) Enter("Challenge1");
    Lines lines = db->LoadPlayer(user)->LoadLines(0);
    const Lines before = lines;
    ProgressionServices::OpenChallenges(content, lines);
    ASSERT_EQ(lines.size(), before.size());
    Lines records;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].starts_with("sLoadChallenge "))
        records = fields::Parts(lines[i].substr(15), '|');
      else
        EXPECT_EQ(lines[i], before[i]);
    ASSERT_EQ(records.size(), content.progression->challenges.size());
    EXPECT_EQ(records.front(), c.first);
    std::int32_t last = 0;
    for (std::size_t i = 1; i < records.size(); ++i) {
      const std::int32_t id = std::stoi(records[i]);
      EXPECT_GT(id, last) << records[i];
      EXPECT_EQ(records[i], std::to_string(id) + ",0,0,0");
      last = id;
    }
  }
}

TEST_F(ProgressionServicesTest, TheHandbookQueryAndTheLoadListTheOpenEntries) {
  EXPECT_EQ(Ask("cQueryHandbook"), Lines{"sLoadHandbook 0"});
  ASSERT_TRUE(db->Write(user, [&](PlayerTables& t) {
    SqlStatement s(t.handle(),
                   "INSERT INTO progress_handbook (user_id, id) VALUES (?1, 3), (?1, 1);");
    return s.Bind(1, user).Done();
  }));
  EXPECT_EQ(Ask("cQueryHandbook"), Lines{"sLoadHandbook 1,3"});
  EXPECT_EQ(Load("sLoadHandbook"), (std::vector<std::string>{"sLoadHandbook", "1,3"}));
  EXPECT_TRUE(Ask("cQueryHandbook 1").empty());
}

TEST_F(ProgressionServicesTest, OnlyAnOwnedTitleIsWornAndOnlyTheWornOneTakenOff) {
  LogCapture log;
  EXPECT_TRUE(Ask("cTitleUse 1 0").empty());
  EXPECT_EQ(note, "refused: title not owned");
  ASSERT_TRUE(db->Write(user, [&](PlayerTables& t) {
    SqlStatement s(t.handle(), "INSERT INTO progress_titles (user_id, id) VALUES (?1, 1);");
    return s.Bind(1, user).Done();
  }));
  EXPECT_EQ(Load("sLoadTitle").at(1), "1");
  EXPECT_TRUE(Ask("cTitleUse 1 1").empty());
  EXPECT_EQ(note, "refused: title not worn");
  EXPECT_EQ(Ask("cTitleUse 1 0"), Lines{Attr("title", 1)});
  EXPECT_TRUE(Ask("cTitleUse 2 1").empty());
  EXPECT_EQ(Ask("cTitleUse 1 1"), Lines{Attr("title", 0)});
  EXPECT_TRUE(Ask("cTitleUse 1 2").empty());
  EXPECT_EQ(note, fields::kMalformed);
}

}  // namespace
}  // namespace varnos::localserver
