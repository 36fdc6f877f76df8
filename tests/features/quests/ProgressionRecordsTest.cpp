// The progression records and managers over rows the tests file: technology bonuses and status,
// achievements (finish rules, texts, order), challenges (daily entries, rewards), science and the
// handbook, and what their messages do to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventGenerator.h"
#include "core/events/EventListener.h"
#include "data/HandbookManager.h"
#include "data/team/ChallengeInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/PropertyIconInfo.h"
#include "data/team/ScienceInfo.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/AchievementManager.h"
#include "features/quests/AchievementTypeInfo.h"
#include "features/quests/TechnologyManager.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "tests/features/quests/ProgressionTestSupport.h"

namespace varnos::testing {
namespace {

// The event takes a plain function, which cannot capture a local, so the count is a global. It
// outlives a single test, and a test that reads it must first set it to zero.
int rewardEvents = 0;
void OnChallengeReward(const EventArgs*) { ++rewardEvents; }

// The three managers are members of the fixture, so a test can inspect them directly while
// Dispatch sends server lines through the registered message handlers to them.
class ProgressionRecordsTest : public TeamTest {
 protected:
  ProgressionRecordsTest() {
    ProgressionRows::Load(loader, texts);
    GameUtils::Init();
    NewTeam();
    technologyManager.Init();
    achievements.Init();
    handbook.Init();
    MsgManager::Instance().InitMsg();
    // Filling the managers logs an error of its own, for the achievement kind without a main type.
    // Clearing the log last lets the tests count just the errors they cause.
    log.Clear();
  }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // Applies progress the way a server record does, without the clamp of SetProgress. The id must
  // have an achievement row, since the result is used unchecked. Calls with the same id change the
  // same record, which the manager's lists show too.
  std::shared_ptr<AchievementInfo> Record(std::int32_t id, std::int32_t progress,
                                          bool taken = false) {
    auto info = achievements.FindAchievementInfo(id);
    info->UpdateAchievementInfo({id, progress, taken});
    return info;
  }

  TechnologyManager technologyManager;
  AchievementManager achievements;
  HandbookManager handbook;
};

TEST_F(ProgressionRecordsTest, TechnologyBonusesAreTheStudiedLevelsRowsAndZeroOtherwise) {
  // Entries are id,level pairs split by semicolons. A bonus comes from the row of the level
  // reached: technology 21 gives 3 here at level 2, and 2 at level 1 in the daily-entries test
  // below.
  technologyManager.OnLoadTechnologyUpgradeStatus("12,2;13,1;14,1;16,1;19,1;20,1;21,2;22,1");
  struct Case {
    // A pointer to a const member function lets a single loop run every getter against its
    // expected value.
    std::int32_t (TechnologyManager::*getter)() const;
    std::int32_t want;
  };
  // 20 and 22 are studied but have no level rows.
  for (auto [getter, want] :
       std::vector<Case>{{&TechnologyManager::GetTechnologyAddVP, 6},
                         {&TechnologyManager::GetTechnologyVPItemAddVP, 2},
                         {&TechnologyManager::GetTechnologyFishTime, 1500},
                         {&TechnologyManager::GetTechnologyAddVPRate, 1},
                         {&TechnologyManager::GetTechnologyAddNumCopyMaterialt, 4},
                         {&TechnologyManager::GetTechnologyAddNumCopyExp, 0},
                         {&TechnologyManager::GetTechnologyAddNumCopyGold, 3},
                         {&TechnologyManager::GetTechnologyAddNumCopyMomey, 0}})
    EXPECT_EQ((technologyManager.*getter)(), want);
  // Unstudied technologies give nothing; the manager is the runtime's technology seam.
  EXPECT_EQ(technologyManager.GetTechnologyNumById(1), 0);
  EXPECT_EQ(ITechnology::current(), &technologyManager);
  // The team asks the current technology seam for its bonus, so the cap rises by the 6 of
  // technology 12 at level 2 without the team being told.
  EXPECT_EQ(team->maxVp(), params->maxVp + 6);
}

TEST_F(ProgressionRecordsTest, TheStatusTextReplacesTheLevelsAndSkipsShortEntries) {
  technologyManager.OnTechnologyUpgradeStausChange(1, 3);
  // The level set for technology 1 just above is gone afterwards, since the text is the full list.
  // The empty pieces and the lone 14, which has no level, are passed over without an error.
  technologyManager.OnLoadTechnologyUpgradeStatus("12,3;;16,1;14;");
  EXPECT_EQ(technologyManager.levels(), (std::map<std::int32_t, std::int32_t>{{12, 3}, {16, 1}}));
  // An empty text is no list at all and leaves the levels alone; it does not wipe them.
  technologyManager.OnLoadTechnologyUpgradeStatus("");
  EXPECT_EQ(technologyManager.GetTechnologyLevelById(12), 3);
  // A field that is no number fails before anything changes.
  EXPECT_ANY_THROW(technologyManager.OnLoadTechnologyUpgradeStatus("12,1;x,2"));
  // Still 3, not the 1 that the good first entry asked for: the whole text is parsed before the
  // levels are replaced.
  EXPECT_EQ(technologyManager.GetTechnologyLevelById(12), 3);
  EXPECT_TRUE(technologyManager.IsTechnologyItemOpen(12, 3));
  EXPECT_FALSE(technologyManager.IsTechnologyItemOpen(12, 4));
  // Technology 1 has no level at all, so even a required level of 0 does not open it. Being
  // studied is a condition of its own.
  EXPECT_FALSE(technologyManager.IsTechnologyItemOpen(1, 0));
}

TEST_F(ProgressionRecordsTest, TheLoginAndStudyAnswersSetLevelsAndAnUnknownTechnologyIsLogged) {
  Dispatch("sLoadTechTree 12,1;1,2");
  // A lone 0 is how the server writes an empty list. The levels from the line before must survive
  // it.
  Dispatch("sLoadTechTree 0");
  EXPECT_EQ(technologyManager.levels(), (std::map<std::int32_t, std::int32_t>{{1, 2}, {12, 1}}));
  Dispatch("sTechTree 13 1");
  Dispatch("sTechTree 77 4");
  EXPECT_EQ(technologyManager.GetTechnologyLevelById(13), 1);
  EXPECT_EQ(technologyManager.GetTechnologyLevelById(77), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error, "no technology of id = 77"), 1u);
}

TEST_F(ProgressionRecordsTest, TheVitalityItemTextShowsTheBonusInItsFirstColouredNumber) {
  const std::string text = "Gives [00ff00]30[-] vitality, [ff0000]2[-] a day";
  // With technology 13 not studied there is nothing to add, and the text comes back unchanged.
  EXPECT_EQ(technologyManager.GetDesTechnologyVPItemAddVP(text), text);
  technologyManager.OnTechnologyUpgradeStausChange(13, 1);
  struct Case {
    std::string in, out;
  };
  // At level 1 the bonus is 2, so the first coloured 30 becomes 32 and the later red 2 stays. The
  // other three come back as they were: one has no colour, one never closes it, and one holds no
  // number between the tags.
  for (const auto& [in, out] :
       std::vector<Case>{{text, "Gives [00ff00]32[-] vitality, [ff0000]2[-] a day"},
                         {"No colour at all", "No colour at all"},
                         {"One [00ff00]30 only", "One [00ff00]30 only"},
                         {"[00ff00]x[-] not a number]", "[00ff00]x[-] not a number]"}})
    EXPECT_EQ(technologyManager.GetDesTechnologyVPItemAddVP(in), out) << in;
}

TEST_F(ProgressionRecordsTest, AchievementsFinishByTheirConditionType) {
  // The flag word 11 is 1011 in binary, so three maps count and 201 is finished. The word -5 has
  // many bits set but counts as none. Rank 10 still passes for 301 and rank 11 does not; 101 needs
  // 5.
  struct Case {
    std::int32_t id, progress;
    std::int32_t shown;
    bool finished;
  };
  // 201 counts maps by the bits of its flag word; 301 is a rank (smaller better, 0 none);
  // the others count up and are not clamped.
  for (auto [id, progress, shown, finished] : std::vector<Case>{{201, 11, 3, true},
                                                                {201, 1, 1, false},
                                                                {201, -5, 0, false},
                                                                {301, 0, 0, false},
                                                                {301, 1, 1, true},
                                                                {301, 10, 10, true},
                                                                {301, 11, 11, false},
                                                                {101, 4, 4, false},
                                                                {101, 5, 5, true},
                                                                {101, 9, 9, true}}) {
    // The cases reuse one record per id, so 201 goes from finished back to unfinished. Finishing
    // follows the present progress and is not remembered.
    auto info = Record(id, progress);
    EXPECT_EQ(info->progress(), shown) << id << " " << progress;
    EXPECT_EQ(info->hasFinish(), finished) << id << " " << progress;
    EXPECT_EQ(achievements.HasFinish(id), finished) << id << " " << progress;
  }
  // Only a changed value set by hand is clamped at the condition.
  auto info = Record(101, 0);
  info->SetProgress(12);
  EXPECT_EQ(info->progress(), 5);
}

TEST_F(ProgressionRecordsTest, AchievementTextsFillTheirPlaceholders) {
  texts.texts[18101] = "Step {rome}";
  // There are no spaces around {value} because its replacement brings its own:
  // "Beat{value}{mobname}" turns into "Beat 5 Slime". The unknown {foo} is replaced by its bare
  // name.
  texts.texts[18601] =
      "Beat{value}{mobname} with {partnername} in {qualityname} at {mapgroup}{foo}";
  auto info = Record(101, 0);
  EXPECT_EQ(info->name(), "Step I");
  EXPECT_EQ(info->GetDataString("mobname"), "Slime");
  // No partner row 7 names the partner by its id; no quality 7 or map group 7 leaves nothing.
  EXPECT_EQ(info->desStr(), "Beat 5 Slime with 7 in  at foo");
  struct Case {
    std::string name;
    std::string want;
  };
  // Achievement 103 names monster row 7 as its parameter, which is also no partner, quality or
  // map-group row; the step is its last two digits.
  auto third = Record(103, 0);
  for (const auto& [name, want] :
       std::vector<Case>{{"rome", "III"}, {"value", " 20 "}, {"mobname", "Slime"}, {"foo", "foo"}})
    EXPECT_EQ(third->GetDataString(name), want) << name;
  // A known placeholder that finds nothing gives an empty text, unlike an unknown one, which gives
  // its name.
  auto kind = Record(201, 0);
  EXPECT_EQ(kind->GetDataString("mapgroup"), "");
  EXPECT_EQ(Record(301, 0)->GetDataString("qualityname"), "");
}

TEST_F(ProgressionRecordsTest, TheMapListColoursEachMapByItsBitAndSkipsScenesWithoutARow) {
  // Bits 0, 2 and 3 set: "Nowhere" has no map row but takes bit 1.
  auto info = Record(201, 0b1101);
  EXPECT_EQ(info->mapStr(), "[ffffff]Town[-] [ffffff]Cave[-] [ffffff]Trial[-]");
  // Bits 1 and 2 are set. Bit 1 belongs to "Nowhere" and shows nothing, while Cave keeps bit 2.
  // Skipping a scene must not shift the bits of those after it, or the colours would land on the
  // wrong maps.
  info = Record(201, 0b0110);
  EXPECT_EQ(info->mapStr(), "[ff0000]Town[-] [ffffff]Cave[-] [ff0000]Trial[-]");
  // The bit index wraps at 32: 33 becomes bit 1, which is set in 0110.
  EXPECT_TRUE(info->HasFlag(33));
}

TEST_F(ProgressionRecordsTest, AKindListsItsStepsClaimableFirstThenUnfinishedThenClaimed) {
  const auto* partner = achievements.GetAchievementTypes(AchievementMainType::partner);
  ASSERT_NE(partner, nullptr);
  ASSERT_EQ(partner->size(), 1u);
  Record(101, 9, true);  // finished and claimed
  Record(102, 10);       // finished, claimable
  Record(103, 1);        // unfinished
  std::vector<std::int32_t> ids;
  for (const auto& info : partner->front()->GetAchievementInfos()) ids.push_back(info->configID());
  // The expected order differs from the id order, so a list sorted by id alone would fail here.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{102, 103, 101}));
  // Kind 4 has four steps of which two have rows: the missing ones are logged once each.
  const auto* live = achievements.GetAchievementTypes(AchievementMainType::live);
  ASSERT_EQ(live->size(), 1u);
  EXPECT_EQ(live->front()->GetAchievementInfos().size(), 2u);
  // The second call is deliberate: if the missing steps were looked up again, the two error counts
  // below would be 2.
  EXPECT_EQ(live->front()->GetAchievementInfos().size(), 2u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the AchievementData id = 403"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the AchievementData id = 404"), 1u);
}

TEST_F(ProgressionRecordsTest, KindsGroupByMainTypeAndOneOfNoMainTypeIsLoggedAndLeftOut) {
  for (auto [type, count] :
       std::vector<std::pair<AchievementMainType, std::size_t>>{{AchievementMainType::partner, 1},
                                                                {AchievementMainType::maoxian, 1},
                                                                {AchievementMainType::live, 1},
                                                                {AchievementMainType::zhizao, 1},
                                                                {AchievementMainType::other, 1}})
    EXPECT_EQ(achievements.GetAchievementTypes(type)->size(), count);
  // A main type outside the known ones gives a null pointer, not an empty list, so a caller must
  // check before using it.
  EXPECT_EQ(achievements.GetAchievementTypes(static_cast<AchievementMainType>(9)), nullptr);
  // The fixture has already cleared what its own manager logged at start-up, so a second manager
  // is filled to see the error, and it must appear exactly once.
  AchievementManager fresh;
  fresh.Init();
  EXPECT_EQ(log.Count(engine::LogType::Error, "AchievementTypeData id = 6 has no main type"), 1u);
}

TEST_F(ProgressionRecordsTest, TheAchievementMessagesUpdateClaimAndQueueTheFinishedPopUp) {
  int updates = 0;
  std::vector<std::int32_t> awarded;
  // The callbacks capture locals of this test by reference, while the manager lives on in the
  // fixture. They are removed at the end so that nothing can call them after the locals are gone.
  auto u = achievements.actionAchievementUpdate.Add([&] { ++updates; });
  auto a = achievements.actionAchievementAward.Add(
      [&](AchievementInfo* info) { awarded.push_back(info->configID()); });
  Dispatch("sLoadAchievement 1 101,7,0|102,3,1|999,1,0");
  // An empty list still reports an update, which makes the count 2, and it leaves the progress of
  // 101 at 7.
  Dispatch("sLoadAchievement 1 0");
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(achievements.FindAchievementInfo(101)->progress(), 7);
  EXPECT_TRUE(achievements.FindAchievementInfo(102)->hasAward);
  // A record never listed is made by its award.
  Dispatch("sAchievementAward 401");
  // Achievement 998 has no row, so no record is made and the award callback stays silent.
  Dispatch("sAchievementAward 998");
  EXPECT_EQ(awarded, (std::vector<std::int32_t>{401}));
  // The award sets the claimed flag and nothing else. The new record keeps progress 0, so claimed
  // does not imply finished.
  EXPECT_EQ(achievements.FindAchievementInfo(401)->progress(), 0);
  EXPECT_TRUE(achievements.FindAchievementInfo(401)->hasAward);
  // A malformed entry drops the whole line.
  Dispatch("sLoadAchievement 1 101,x,0");
  EXPECT_EQ(updates, 2);
  achievements.actionAchievementUpdate.Remove(u);
  achievements.actionAchievementAward.Remove(a);
}

TEST_F(ProgressionRecordsTest, ACopysDailyEntriesAddTheTechnologyOfItsKindAndNoLimitStaysNone) {
  technologyManager.OnLoadTechnologyUpgradeStatus("19,1;20,1;21,1;22,1");
  struct Case {
    std::int32_t id, dayCount;
  };
  // Master 1 keeps its row; copies: 2 materials +4, 4 experience with no limit stays 0, 5 gold
  // +2, 6 money (its technology has no level row) +0.
  for (auto [id, dayCount] : std::vector<Case>{{1, 3}, {2, 6}, {4, 0}, {5, 5}, {6, 1}})
    EXPECT_EQ(team->GetChallengeInfo(id)->dayCount(), dayCount) << id;
  auto gold = team->GetChallengeInfo(5);
  gold->combatCount = 6;
  // Six fights against a limit of 5 leave -1. The result is not held at zero, so code asking
  // whether fights remain must compare with greater than zero, not with unequal to zero.
  EXPECT_EQ(gold->leftCount(), -1);
}

TEST_F(ProgressionRecordsTest, ACopyShowsTheCurrencyOfItsKindThenItsMaterials) {
  struct Case {
    std::int32_t id;
    std::vector<std::string> icons;
  };
  // The material copy takes its icons from the item rows, so both items must be loaded before
  // GetReward is called. The currency copies take theirs from the property icons.
  BagItemData iron;
  iron.id = 3001;
  iron.icon = "icon_iron";
  BagItemData crystal = iron;
  crystal.id = 3004;
  crystal.icon = "icon_crystal";
  Load<BagItemTable>({iron, crystal});
  for (const auto& [id, icons] :
       std::vector<Case>{{2, {"icon_iron", "icon_crystal"}},
                         {4, {GameUtils::GetPropertyIcon(PropertyName::exp)}},
                         {5, {GameUtils::GetPropertyIcon(PropertyName::gold)}},
                         {6, {GameUtils::GetPropertyIcon(PropertyName::money)}}}) {
    std::vector<std::string> got;
    for (const auto& entry : team->GetChallengeInfo(id)->GetReward()) got.push_back(entry->icon());
    EXPECT_EQ(got, icons) << id;
  }
}

TEST_F(ProgressionRecordsTest, ChallengeAnswersOpenRecordsAndAChangedAwardFiresOnce) {
  rewardEvents = 0;
  EventListener listener;
  listener.RegisterEvent(GeneratorType::ChallengeReward, EventCallback(&OnChallengeReward));
  // An empty list opens no record: challenge 1 exists from its row but stays closed.
  Dispatch("sLoadChallenge 0");
  EXPECT_FALSE(team->GetChallengeInfo(1)->hasOpen);
  // The short entry is logged and skipped; the others apply.
  Dispatch("sLoadChallenge 1,1,0,2|3,1|5,0,0,1");
  auto first = team->GetChallengeInfo(1);
  EXPECT_TRUE(first->hasOpen && first->hasChallenge && !first->hasAward());
  EXPECT_EQ(first->combatCount, 2);
  EXPECT_FALSE(team->GetChallengeInfo(3)->hasOpen);
  // Being listed is what opens a challenge. Number 5 is open although its passed field is 0.
  EXPECT_TRUE(team->GetChallengeInfo(5)->hasOpen);
  // Entries are counted from zero, so "3,1", the second one, is entry 1.
  EXPECT_EQ(log.Count(engine::LogType::Error, "challenge entry 1 is malformed"), 1u);
  Dispatch("sChallenge 1,1,1,2");
  // The same line again changes nothing, so the event count stays at 1. The short line after it is
  // logged and raises no event either.
  Dispatch("sChallenge 1,1,1,2");
  Dispatch("sChallenge 1,1");
  EXPECT_EQ(rewardEvents, 1);
  EXPECT_TRUE(team->HasPassChallenge(1));
  EXPECT_EQ(log.Count(engine::LogType::Error, "sChallenge: the challenge entry is malformed"), 1u);
}

TEST_F(ProgressionRecordsTest, ScienceListsBoughtAndReachableEntriesNotBoughtFirst) {
  auto ids = [this] {
    std::vector<std::int32_t> out;
    for (const auto& info : team->GetScienceList()) out.push_back(info->configID());
    return out;
  };
  // 2 needs 1 bought and challenge 1 passed; 3 needs challenge 3.
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{1}));
  Dispatch("sBuyScience 1");
  // Buying entry 1 is not enough to show entry 2, which also waits for challenge 1.
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{1}));
  team->UpdateChallenge({1, true, false, 0});
  team->UpdateChallenge({3, true, false, 0});
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{2, 3, 1}));
  // "0" is the empty list: it marks nothing and still reports.
  int updates = 0;
  auto token = team->actionScienceUpdate.Add([&] { ++updates; });
  Dispatch("sScience 0");
  Dispatch("sScience 3,77");
  EXPECT_EQ(updates, 2);
  // Unknown 77 is ignored, and 3 joins the bought entries at the end. Entry 1 is still bought
  // although the line does not name it, so the answer adds marks and does not replace them.
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{2, 1, 3}));
  team->actionScienceUpdate.Remove(token);
}

TEST_F(ProgressionRecordsTest, ScienceTextsFillTheirPlaceholders) {
  // Nothing is bought yet and entry 1 is the only one reachable, so it is the front of the list.
  auto first = team->GetScienceList().front();
  EXPECT_EQ(first->name(), "Shop I");
  EXPECT_EQ(first->des(), "Buys +1, idle +90 min");
  EXPECT_EQ(first->GetStringByName("rome"), "I");
  // An unknown placeholder gives an empty text here, while an achievement gives back the
  // placeholder's name.
  EXPECT_EQ(first->GetStringByName("other"), "");
}

TEST_F(ProgressionRecordsTest, TheHandbookListUnlocksEntriesAndTitlesRestoreSilently) {
  int updates = 0;
  std::vector<std::int32_t> opened;
  auto u = handbook.actionHandbookUpdate.Add([&] { ++updates; });
  auto o =
      handbook.actionHandbookOpen.Add([&](HandbookInfo* e) { opened.push_back(e->configID()); });
  Dispatch("sLoadHandbook 0");
  EXPECT_TRUE(handbook.hasLoadHandBook);
  EXPECT_FALSE(handbook.HasOpenHandBook(1));
  // Neither 9, which has no entry, nor x, which is no number, keeps 2 from being unlocked. A bad
  // field in the achievement list drops the whole line instead.
  Dispatch("sLoadHandbook 2,9,x");
  Dispatch("sHandbook 3");
  Dispatch("sHandbook 9");
  EXPECT_EQ(updates, 2);
  // Entry 2 is missing here because the list unlocks without raising the open callback; the single
  // answer for 3 raises it.
  EXPECT_EQ(opened, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(handbook.HasOpenHandBook(2) && handbook.HasOpenHandBook(3));
  handbook.Clear();
  EXPECT_FALSE(handbook.hasLoadHandBook);
  // Clear takes back the loaded mark but keeps the entries, so code that waits for the list must
  // look at the mark and not at the entries.
  EXPECT_TRUE(handbook.HasOpenHandBook(2));
  handbook.actionHandbookUpdate.Remove(u);
  handbook.actionHandbookOpen.Remove(o);

  int gained = 0;
  auto g = team->actionTitleGet.Add([&](TitleInfo*) { ++gained; });
  Dispatch("sLoadTitle 0");
  Dispatch("sLoadTitle 1");
  Dispatch("sTitle 1");
  Dispatch("sTitle 2");
  // Title 1 was restored by the load line, so its later single answer gains nothing new. Title 2
  // makes the one call.
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(team->GetTitleList().size(), 2u);
  team->actionTitleGet.Remove(g);
}

}  // namespace
}  // namespace varnos::testing
