/*
 * Drives a TeamManager through its setters, Clear and SetUserAttribute, then checks what it reads
 * back and which changes it reports. The fixture makes a team before the test body and records its
 * attribute reports as (name, old value, new value). Table rows go in through the base fixture's
 * Load. A test whose rows must exist when the team starts calls NewTeam again after loading them,
 * and that second team has no recorder attached.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

using Change = std::tuple<PropertyName, std::int32_t, std::int32_t>;

class TeamStateTest : public TeamTest {
 protected:
  void SetUp() override {
    NewTeam();
    // The recorder hangs on the team made just above, so a later NewTeam in a test leaves this
    // list without new entries.
    team->actionPropertyChange.Add(
        [this](PropertyName n, std::int32_t o, std::int32_t v) { changes.emplace_back(n, o, v); });
  }
  std::vector<Change> changes;
};

// The second set_gold(5) finds 5 already stored and reports nothing, so three calls leave one
// entry.
TEST_F(TeamStateTest, OnlyARealChangeIsReported) {
  team->set_gold(5);
  team->set_gold(5);
  team->set_money(0);  // 0 on an absent name stores nothing
  EXPECT_EQ(changes, (std::vector<Change>{{PropertyName::gold, 0, 5}}));
  EXPECT_EQ(team->gold(), 5);
}

TEST_F(TeamStateTest, ClearEmptiesTheAttributesSilentlyAndReloadsReportFromZero) {
  team->set_gold(40);
  team->Clear();
  EXPECT_EQ(team->gold(), 0);
  // The old value in this report is 0, not 40, because Clear dropped the stored gold. The count of
  // 2 shows that Clear itself added no entry.
  team->set_gold(40);
  EXPECT_EQ(changes.back(), Change(PropertyName::gold, 0, 40));
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(TeamStateTest, ClearKeepsWhatSurvivesAReconnection) {
  Load<PartnerTable>({Partner(1, 0)});
  Load<GameEventTable>({[] {
    GameEventData e;
    e.id = 3;
    return e;
  }()});
  Load<ChallengeTable>({[] {
    ChallengeData c;
    c.id = 4;
    return c;
  }()});
  Load<TitleTable>({[] {
    TitleData t;
    t.id = 6;
    return t;
  }()});
  Load<CombinTable>({[] {
    CombinData c;
    c.id = 8;
    return c;
  }()});
  Load<HangUpTable>({[] {
    HangUpData h;
    h.id = 12;
    return h;
  }()});
  Load<ScienceTable>({[] {
    ScienceData s;
    s.id = 2;
    return s;
  }()});
  Load<TaskTable>({[] {
    TaskData t;
    t.id = 70;
    // NPC 9 is tied to task 900 through its row, while NPC 20 is named directly further down; both
    // must read none after Clear.
    t.AcceptNpc = 9;
    return t;
  }()});
  NewTeam();  // after the rows, so that the hang-up and technology records exist

  team->AddPartner(Msg(11, 1, 1));
  team->UpdateFormation();
  team->AddGameEvent(3, true);
  team->UpdateChallenge({4, true, false, 0});
  team->AddTitle(6, true);
  team->OpenCombin(MsgCombin{8}, true);
  team->UpdateRechargeAward({5});
  team->AddTaskShowNpc(20);
  team->UpdateTask({MsgTask{900, 70, 0}});
  team->OnBuyScienceSuccess(2);
  team->UpdateHangUpAck({12, 0, 0});
  team->InitMercenary(1);
  team->set_name("Knights");
  team->nowSceneName = "Scene1";
  team->set_isForceOperation(true);
  team->id = 77;
  team->localSaveID = 9;
  team->set_gold(3);

  team->Clear();

  EXPECT_FALSE(team->HasFinishGameEvent(3));
  EXPECT_EQ(team->GetChallengeLevelCount(), 0);
  EXPECT_FALSE(team->HasTitle());
  EXPECT_FALSE(team->HasGetCombin(8));
  EXPECT_FALSE(team->HasRechargeAward(5));
  EXPECT_EQ(team->GetInitNpcShowTask(20), TaskChoiceType::none);
  EXPECT_EQ(team->GetInitNpcShowTask(9), TaskChoiceType::none);
  EXPECT_EQ(team->GetFormationPartnerCount(), 0);
  EXPECT_EQ(team->gold(), 0);

  // Partner 11 stays in the team although the formation it stood in is now empty, and the task
  // record stays although the NPC markers are gone.
  EXPECT_TRUE(team->GetPartner(11));
  EXPECT_EQ(team->taskInfos().size(), 1u);
  EXPECT_TRUE(team->HasBuyScience(2));
  EXPECT_TRUE(team->IsNowHangUp(12));
  EXPECT_TRUE(team->GetMercenary(1));
  EXPECT_EQ(team->name(), "Knights");
  EXPECT_EQ(team->nowSceneName, "Scene1");
  EXPECT_TRUE(team->isForceOperation());
  EXPECT_EQ(team->id, 77);
  EXPECT_EQ(team->localSaveID, 9);
}

TEST_F(TeamStateTest, DerivedAttributeReadings) {
  struct Case {
    PropertyName key;
    std::int32_t stored;
    std::function<std::int32_t(const TeamManager&)> read;
    std::int32_t expected;
  };
  // sign_day 9 reads 2 and -2 stays -2, as the C++ remainder by 7 gives. share_flag is not read as
  // a bit mask: 120 has bits 3 to 6 set, yet HasShare(3) is false and HasShare(1) true. team_flag
  // does read like one: 2 has bit 1 set, and 33 finds the same bit because 33 - 32 = 1.
  const std::vector<Case> cases = {
      {PropertyName::sign_day, 9, [](const TeamManager& t) { return t.signDay(); }, 2},
      {PropertyName::sign_day, -2, [](const TeamManager& t) { return t.signDay(); }, -2},
      {PropertyName::share_flag, 120, [](const TeamManager& t) { return t.HasShare(1) ? 1 : 0; },
       1},
      {PropertyName::share_flag, 120, [](const TeamManager& t) { return t.HasShare(0) ? 1 : 0; },
       0},
      {PropertyName::share_flag, 120, [](const TeamManager& t) { return t.HasShare(3) ? 1 : 0; },
       0},
      {PropertyName::team_flag, 2, [](const TeamManager& t) { return t.HasTeamFlag(1) ? 1 : 0; },
       1},
      {PropertyName::team_flag, 2, [](const TeamManager& t) { return t.HasTeamFlag(33) ? 1 : 0; },
       1},
      {PropertyName::team_flag, 2, [](const TeamManager& t) { return t.HasTeamFlag(0) ? 1 : 0; },
       0},
      {PropertyName::AotoCombat, 3, [](const TeamManager& t) { return t.aotoCombat() ? 1 : 0; }, 1},
      {PropertyName::durable_pool, 8,
       [](const TeamManager& t) { return t.GetTeamBuffValue(TeamBuffType::durable); }, 8},
  };
  for (const Case& c : cases) {
    // The value goes in as text on one shared team, so a case overwrites what an earlier one
    // stored under the same key.
    team->SetUserAttribute(c.key, std::to_string(c.stored));
    EXPECT_EQ(c.read(*team), c.expected) << engine::EnumName(c.key) << " = " << c.stored;
  }
}

TEST_F(TeamStateTest, GloryWarWinRateIsFloatingPoint) {
  // With no wars counted the rate is 0 instead of the result of a division by zero. Two wins in
  // three then give 66.67, where whole-number division would stop at 66.
  EXPECT_EQ(team->gloryWarWinRate(), 0.0f);
  team->set_gloryWarSumCount(3);
  team->set_gloryWarWinCount(2);
  EXPECT_FLOAT_EQ(team->gloryWarWinRate(), 200.0f / 3);
}

// No partner is added, so the level falls back to 1 and both gold readings come from the row with
// id 1.
TEST_F(TeamStateTest, LevelAndItsRowsWithoutTheMainPartner) {
  PartnerLevelData one;
  one.id = 1;
  one.xuyuanGold = 15;
  one.ziShaGold = 4;
  Load<PartnerLevelTable>({one});
  EXPECT_EQ(team->level(), 1);
  EXPECT_EQ(team->xuyuanGold(), 15);
  EXPECT_EQ(team->ziShaGold(), 4);
  EXPECT_EQ(team->caijiMaxExp(), 1);  // no life-skill level row
  EXPECT_EQ(team->headIconSprite(), "");
}

TEST_F(TeamStateTest, MaxVpAddsPassedChallengesAndTheVitalityTechnology) {
  Load<ChallengeTable>({[] {
    ChallengeData c;
    c.id = 4;
    return c;
  }()});
  team->UpdateChallenge({4, true, false, 0});
  // The sum is 100 from the fixture's maxVp, 1 for the single passed challenge and 7 from this
  // bonus, 108 in all.
  technology.bonus[12] = 7;
  EXPECT_EQ(team->maxVp(), 100 + 1 + 7);
}

TEST_F(TeamStateTest, SetUserAttribute) {
  int names = 0;
  team->actionNameChange.Add([&] { ++names; });
  EXPECT_TRUE(team->SetUserAttribute(PropertyName::name, "Blue"));
  // Setting the same name again still succeeds, but the name event fires once.
  EXPECT_TRUE(team->SetUserAttribute(PropertyName::name, "Blue"));
  EXPECT_EQ(names, 1);
  EXPECT_TRUE(team->hasName());

  // The whole text must be a plain integer that fits 32 bits: a trailing letter, a leading plus or
  // a leading space makes it fail, and so does a value that is too large.
  for (const char* bad : {"abc", "", "12x", "99999999999", "+4", " 4"}) {
    EXPECT_FALSE(team->SetUserAttribute(PropertyName::gold, bad)) << bad;
  }
  // Besides the refused texts, this shows that the name set earlier does not go through the
  // attribute event.
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(team->SetUserAttribute(PropertyName::gold, "-2147483648"));
  EXPECT_EQ(team->gold(), INT32_MIN);
}

TEST_F(TeamStateTest, TownNumberChangeEmptiesTheChallengeSceneBeforeReporting) {
  team->townChallengeScene = "Challenge3";
  // Holds nothing until the event fires, so a report that never came differs from one that saw an
  // emptied scene name.
  std::optional<std::string> seen;
  team->actionPropertyChange.Add(
      [&](PropertyName, std::int32_t, std::int32_t) { seen = team->townChallengeScene; });
  team->set_townNumber(2);
  EXPECT_EQ(seen, std::string());
}

// A quarter of the maximum of 200 is 50: partner 1 goes from 50 to 100, partner 2 from 190 to 200
// because 240 is over the maximum, and partner 3, dying with 0 hp, gets nothing.
TEST_F(TeamStateTest, EndlessFloorHealsTheStandingFormationByAQuarter) {
  Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 200}})});
  Load<PartnerTable>({Partner(1, 1), Partner(2, 1), Partner(3, 1)});
  auto a = team->AddPartner(Msg(1, 1, 1));
  auto b = team->AddPartner(Msg(2, 2, 1));
  auto c = team->AddPartner(Msg(3, 3, 1, 1));
  team->UpdateFormation();
  a->SetHp(50);
  b->SetHp(190);
  c->SetHp(0);
  std::vector<std::string> order;
  // Attached after the SetHp calls, so the list holds the healing alone. The expected order puts
  // both hp reports before the floor's own report.
  team->actionPartnerPropertyChange.Add([&](PartnerInfo* p, PropertyName n) {
    if (n == PropertyName::hp) order.push_back("hp" + std::to_string(p->id));
  });
  team->actionPropertyChange.Add(
      [&](PropertyName n, std::int32_t, std::int32_t) { order.push_back(engine::EnumName(n)); });
  team->set_nowEndlessFloor(3);
  EXPECT_EQ(a->hp(), 100);
  EXPECT_EQ(b->hp(), 200);
  EXPECT_EQ(c->hp(), 0);
  EXPECT_EQ(order, (std::vector<std::string>{"hp1", "hp2", "now_endless_floor"}));
}

}  // namespace
}  // namespace varnos::testing
