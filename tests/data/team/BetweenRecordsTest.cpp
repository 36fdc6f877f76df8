/*
 * Checks the calculations and text formats of hang-up spots, mercenary contracts and brave tasks,
 * mostly as tables of cases. Static functions are called directly; the records need rows loaded
 * first and, where partners matter, a team that holds them, since they look both up by id in
 * shared state. The contract hooks and the server clock are shared as well, so a test that needs
 * them sets them itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "data/team/BraveTaskInfo.h"
#include "data/team/HangUpInfo.h"
#include "data/team/MercenaryInfo.h"
#include "data/team/MsgMercenary.h"
#include "data/team/MsgMyBraveTask.h"
#include "data/team/PartnerInfo.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

class BetweenRecordsTest : public TeamTest {
 protected:
  // Both bounds belong to the range: a row from 0 to 99 holds 99, and 100 falls to the next.
  static HangUpRangeData Range(std::int32_t id, std::int32_t start, std::int32_t end) {
    HangUpRangeData row;
    row.id = id;
    row.startValue = start;
    row.endValue = end;
    return row;
  }
};

TEST_F(BetweenRecordsTest, TheRangeSearchTakesTheFirstRowOfTheGroupHoldingTheValue) {
  // Group 3 with gaps and a row whose start is above its end; group 4 without its row 4000.
  Load<HangUpRangeTable>({Range(3000, 0, 99), Range(3001, 100, 199), Range(3002, 260, 250),
                          Range(3005, 300, 399), Range(3999, 1000, 1000), Range(4000 + 1, 5, 9),
                          Range(5000, 0, 10000)});
  struct Case {
    std::int32_t group, value, found;  // 0: none
  } cases[] = {{3, 0, 3000}, {3, 99, 3000},  {3, 100, 3001},  {3, 199, 3001}, {3, 200, 0},
               {3, 255, 0},  {3, 300, 3005}, {3, 1000, 3999}, {3, -1, 0},     {3, 1001, 0},
               {4, 5, 4001}, {4, 9, 4001},   {4, 10, 0},      {6, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + " " + std::to_string(c.value));
    // A group covers the ids from group * 1000 to 999 above that, so 3999 still belongs to group
    // 3. Missing ids do not end the search: 3005 is found past the gap at 3003, and 4001 without a
    // row 4000.
    auto row = HangUpInfo::FindRange(c.group, c.value);
    EXPECT_EQ(row ? row->id : 0, c.found);
  }
  // Row 3002 runs from 260 to 250 and so holds nothing, which is why 255 finds no row. The count
  // may exceed 1, as many searches pass this row.
  EXPECT_GT(log.Count(engine::LogType::Error, "HangUpRangeData 3002 starts above its end"), 0u);
}

TEST_F(BetweenRecordsTest, TheEffectiveCoolDownIsTruncated) {
  // permillage counts in ten-thousandths: 60 * 7500 / 10000 = 45, and 7 * 6667 / 10000 = 4.6669 is
  // cut to 4.
  struct Case {
    std::int32_t cd, permillage, effective;
  } cases[] = {{60, 2500, 45}, {60, 0, 60}, {7, 3333, 4}, {60, 10000, 0}, {100000, 1, 99990}};
  for (const Case& c : cases)
    EXPECT_EQ(HangUpInfo::EffectiveCd(c.cd, c.permillage), c.effective)
        << c.cd << " " << c.permillage;
}

TEST_F(BetweenRecordsTest, ASpotWithoutItsLifeSkillOrItemGivesNothingAndLogs) {
  HangUpData row;
  row.id = 8;
  row.needLiveSkill = 2;
  row.itemID = 4040;
  row.rangeID = 5;
  // Range row 5000 is present, so the null below comes from the missing life skill and not from
  // the range table.
  Load<HangUpRangeTable>({Range(5000, 0, 10000)});
  NewTeam();
  HangUpInfo spot(std::make_shared<HangUpData>(row));
  EXPECT_EQ(spot.GetRangeData(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the liveSkillID = 2 in HangUpData 8"),
            1u);
  EXPECT_EQ(spot.itemInfo(), nullptr);
  // Asked again because a failed lookup must give null on later calls too.
  EXPECT_EQ(spot.itemInfo(), nullptr);
}

TEST_F(BetweenRecordsTest, TheEfficiencyTextFollowsTheFiveThresholds) {
  // Both lists need exactly five numbers, or the answer is 0. The last threshold reached picks the
  // text at its position: 450 reaches 400, the fourth, and gives 14, while 99 reaches none and
  // gives 0. A picked text of 0 falls back to the last one, so 250 with 11,0,13,14,15 gives 15.
  struct Case {
    const char* thresholds;
    const char* texts;
    std::int64_t sum;
    std::int32_t text;
  } cases[] = {{"100,200,300,400,500", "11,12,13,14,15", 99, 0},
               {"100,200,300,400,500", "11,12,13,14,15", 100, 11},
               {"100,200,300,400,500", "11,12,13,14,15", 450, 14},
               {"100,200,300,400,500", "11,12,13,14,15", 500, 15},
               {"100,200,300,400,500", "11,12,13,14,15", 10000, 15},
               {"100,200,300,400,500", "11,0,13,14,15", 250, 15},
               {"100,x,300,400,500", "11,12,13,14,15", 450, 0},
               {"100,200,300,400,500", "11,12,13,14", 450, 0},
               {"100,200,300,400,500,600", "11,12,13,14,15", 450, 0},
               {"", "", 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(MercenaryInfo::CombatFightText(c.thresholds, c.texts, c.sum), c.text)
        << c.thresholds << " / " << c.texts << " / " << c.sum;
}

TEST_F(BetweenRecordsTest, TheHoursPerPartnerAreTheShortestFloatText) {
  // With 0 partners nothing is divided and whole hours are shown, so 5400 s reads 1 and not 1.5.
  // Otherwise the hours are shared: 10800 s is 3 hours, which for 2 partners gives 1.5.
  struct Case {
    std::int32_t length, partners;
    const char* text;
  } cases[] = {{7200, 0, "2"}, {5400, 0, "1"},  {10800, 2, "1.5"},      {7200, 3, "0.6666667"},
               {3600, 1, "1"}, {28800, 8, "1"}, {3600, 7, "0.14285713"}};
  for (const Case& c : cases)
    EXPECT_EQ(MercenaryInfo::HoursText(c.length, c.partners), c.text)
        << c.length << "/" << c.partners;
}

// A team with partners 40 and 7 and mercenary row 3.
class MercenaryRecordTest : public BetweenRecordsTest {
 protected:
  // The partners rest on the property and partner rows, so the tables are loaded before the team
  // is made and filled.
  void SetUp() override {
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 10}})});
    Load<PartnerTable>({Partner(1, 1), Partner(2, 1)});
    MercenaryData row;
    row.id = 3;
    row.oneTime = 3600;
    row.eightTime = 28800;
    Load<MercenaryTable>({row});
    NewTeam();
    team->AddPartner(Msg(40, 1));
    team->AddPartner(Msg(7, 2));
  }
  // partners holds slot,id pairs parted by semicolons, or 0 for none. The 3 names the row loaded
  // in SetUp.
  static MsgMercenary Record(const std::string& partners) {
    return MsgMercenary{3, 0, 0, 0, partners};
  }
};

TEST_F(MercenaryRecordTest, OnlyFilledSlotsCountAreSentAndShareTheLength) {
  // The length is split over the filled slots, 3600 over two giving 1800 each; with none the
  // result is 0, so nothing is divided by zero. The text comes out in slot order whatever the
  // input order, with a semicolon after each pair.
  struct Case {
    const char* partners;
    std::int32_t count;
    const char* text;
    std::int32_t oneTime;
  } cases[] = {{"0", 0, "", 0},
               {"0,40;2,7", 2, "0,40;2,7;", 1800},
               {"2,7;0,40", 2, "0,40;2,7;", 1800},
               {"0,40;0,7", 1, "0,7;", 3600},         // a later pair for a slot wins
               {"0,40;1,99;2,98", 1, "0,40;", 3600},  // 99 and 98 left the team
               {"1,99", 0, "", 0},                    // nobody left: no start
               {"-1,40;1,7", 1, "1,7;", 3600}};       // a slot below 0 is dropped
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partners);
    MercenaryInfo info(Record(c.partners));
    EXPECT_EQ(info.GetPartnerCount(), c.count);
    EXPECT_EQ(info.MercenaryToString(), c.text);
    EXPECT_EQ(info.ContractTime(3600), c.oneTime);
  }
  MercenaryInfo kept(Record("0,40;1,99"));
  // An id that the team lacks keeps its slot as an empty entry, so partners() has two elements
  // while one counts and is sent.
  EXPECT_EQ(kept.partners().size(), 2u);
  EXPECT_EQ(kept.GetPartnerAt(1), nullptr);
  EXPECT_GT(log.Count(engine::LogType::Warning, "names a partner the team does not have = 99"), 0u);

  MercenaryInfo seven(3);
  // The same partner may fill several slots, and each slot counts: 3600 / 7 is cut to 514.
  for (int slot = 0; slot < 7; ++slot) seven.SetPartner(slot, team->GetPartner(40));
  EXPECT_EQ(seven.ContractTime(3600), 514);
}

TEST_F(MercenaryRecordTest, AContractOpensOnlyWhenEveryConditionHolds) {
  int handbookAsked = 0, achievementAsked = 0;
  bool handbook = false, achievement = false;
  // The hooks are static and capture locals of this test by reference. They are set to null at the
  // end, or a later test could call them after those locals are gone.
  MercenaryInfo::handbookOpen = [&](std::int32_t) { return ++handbookAsked, handbook; };
  MercenaryInfo::achievementFinished = [&](std::int32_t) {
    return ++achievementAsked, achievement;
  };
  struct Case {
    // A requirement of 0 or below asks for nothing, so -1 behaves like 0. Chapter 9 has not been
    // passed here and closes the contract.
    std::int32_t chapter, open, achieve;
    bool handbookOpen, achieved, isOpen;
  } cases[] = {{0, 0, 0, false, false, true},   {0, 5, 0, false, false, false},
               {0, 5, 0, true, false, true},    {0, 0, 6, false, false, false},
               {0, 0, 6, false, true, true},    {9, 0, 0, false, false, false},
               {-1, -1, 0, false, false, true}, {9, 5, 6, true, true, false}};
  for (const Case& c : cases) {
    MercenaryData row;
    row.id = 3;
    row.needChapter = c.chapter;
    row.needOpen = c.open;
    row.needAchieve = c.achieve;
    Load<MercenaryTable>({row});
    handbook = c.handbookOpen;
    achievement = c.achieved;
    // Made after Load in each round, so that it finds the row of this case.
    EXPECT_EQ(MercenaryInfo(3).isOpen(), c.isOpen)
        << c.chapter << " " << c.open << " " << c.achieve;
  }
  // The unpassed challenge stopped the last case before the other two were asked.
  EXPECT_EQ(handbookAsked, 2);
  // Each hook is asked in the two cases that set its own requirement without a chapter.
  EXPECT_EQ(achievementAsked, 2);
  // No row has id 77, and a contract without a row stays closed.
  EXPECT_FALSE(MercenaryInfo(77).isOpen());
  MercenaryInfo::handbookOpen = nullptr;
  MercenaryInfo::achievementFinished = nullptr;
}

TEST_F(BetweenRecordsTest, MercenaryRecordsParseOrFailWhole) {
  // Five fields parted by *. endTime takes the whole unsigned 32-bit range: 4294967295 is kept,
  // while 4294967296 and -1 fail the record.
  auto ok = MsgMercenary::Parse("3*1*0*4294967295*0,40");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->duration, 0);
  EXPECT_EQ(ok->endTime, 4294967295);
  EXPECT_EQ(MsgMercenary::Parse(ok->ToString())->partners, "0,40");
  for (const char* bad : {"3*1*0*0", "3*1*0*4294967296*0", "3*1*0*-1*0", "x*1*0*0*0", ""})
    EXPECT_FALSE(MsgMercenary::Parse(bad)) << bad;
}

TEST_F(BetweenRecordsTest, TheBraveTaskCountsTheBagLiveAndCountsDownToZero) {
  // kill copies gather except for id and condition type, so a difference in progress comes from
  // the type.
  BraveTaskData gather, kill;
  gather.id = 1;
  gather.conditionType = 4;
  gather.conditionTarget = 1001;
  gather.conditionCount = 3;
  gather.releaseTime = 1000;
  gather.finishTime = 600;
  kill = gather;
  kill.id = 2;
  kill.conditionType = 1;
  Load<BraveTaskTable>({gather, kill});
  // The clock is set in milliseconds while the records count in seconds, so now is 10000 for them.
  GameTime::SetCurrentServerTime(std::int64_t{10000} * 1000);
  auto task = [](std::int32_t config, bool waiting, std::int64_t start, std::int32_t created,
                 std::int32_t process = 0) {
    MsgMyBraveTask m{1, config, waiting, start, process, created, "Ann"};
    return BraveTaskInfo::NewBraveTaskInfo(m);
  };
  // Progress: type 4 reads the bag, any other type the server's count.
  auto bagTask = task(1, false, 10000, 9000, 99);
  // The record says 99, but type 4 reads the bag at each call, so the same object gives 2 now and
  // 3 later.
  bag.counts[1001] = 2;
  EXPECT_EQ(bagTask->nowCount(), 2);
  EXPECT_FALSE(bagTask->isFinish());
  EXPECT_EQ(bagTask->GetDataString("countstr"), "2/3");
  bag.counts[1001] = 3;
  EXPECT_EQ(bagTask->GetDataString("countstr"), "[00ff00]3/3[-]");
  EXPECT_EQ(task(2, false, 10000, 9000, 2)->nowCount(), 2);

  // Countdown: wait 300 s (the fixture's), board 1000 s, finish 600 s; now is 10000.
  struct Case {
    const char* what;
    bool waiting;
    std::int64_t start;
    std::int32_t created;
    std::int32_t cd;
  } cases[] = {{"the board ends first", true, 9900, 9100, 100},
               {"the wait ends first", true, 9900, 9500, 200},
               {"the wait is over", true, 9000, 9500, 0},
               {"finishing", false, 9700, 0, 300},
               {"the finish time has passed", false, 1000, 0, 0},
               {"a negative start", false, -5, -5, 0}};
  // While waiting, the nearer of start + 300 and created + 1000 counts: 10200 and 10100 in the
  // first case leave 100. When finishing, start + 600 counts and created does not: 9700 + 600
  // leaves 300. An end already past gives 0 and not a negative number.
  for (const Case& c : cases)
    EXPECT_EQ(task(2, c.waiting, c.start, c.created)->cd(), c.cd) << c.what;
  // A negative start also counts down as 0, so the log line is what tells it from an elapsed time.
  EXPECT_GT(log.Count(engine::LogType::Error, "has a negative time"), 0u);
  // No row has id 99, so no task is made.
  EXPECT_EQ(task(99, false, 0, 0), nullptr);
}

}  // namespace
}  // namespace varnos::testing
