// The NPC services in the town over the packed sample content: the option dispatcher as one
// table of option type by team state, the windows the map start opens in order, and the
// answers of the shrines. Feature windows of later work are stand-ins or missing (their rows
// say "pending").
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CharacterRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/TextRows.h"
#include "data/team/ISoundPlayer.h"
#include "features/guide/NpcOptionDispatcher.h"
#include "features/items/BagWindow.h"
#include "features/items/BagWndTab.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/features/quests/RecordingNotice.h"
#include "tests/stages/TownWindowsFixture.h"
#include "ui/notice/TipsWindow.h"
#include "ui/windows/ProcessWindow.h"

namespace varnos::testing {
namespace {

using T = DialogChoiceType;
using Notices = std::vector<std::pair<std::int32_t, std::vector<std::string>>>;

// Runs NPC options against the fixture's town and compares what came of them with tables of
// expected results. Most tests go through Choose, which hands one option row to a fresh
// dispatcher, presses OK on the confirmations, steps the frames and gathers notices, sounds, lines
// read by the server and the open window into an Outcome. The other tests feed server answers or a
// reconnect event in directly and read the same recorders. Team state is not reset between calls
// within a test, so the order of calls and table rows matters.
class NpcServicesTest : public TownWindowsTest {
 protected:
  NpcServicesTest() {
    IGameNotice::SetCurrent(&notices);
    ISoundPlayer::SetCurrent(&sound);
    team = TeamManager::Instance();
    arrivals = &arrived;
  }
  // The arrived vector is destroyed before the base fixture's teardown runs, so the pointer to it
  // has to be cleared here first.
  ~NpcServicesTest() override { arrivals = nullptr; }

  // What one option did, from a clean slate.
  struct Outcome {
    Notices notices;
    std::vector<std::string> sent;
    std::vector<std::string> sounds;
    std::string window;
    // The bag window's tab, when it opened.
    std::optional<BagWndTab> tab;
  };
  // Chooses the option, presses OK on each confirmation it asks, lets `seconds` pass.
  Outcome Choose(T type, std::string param, double seconds = 0, std::int32_t id = 900,
                 std::shared_ptr<GameEventInfo> event = nullptr) {
    notices.shown.clear();
    sound.played.clear();
    for (std::string_view w : kWatched) UIManager::Instance()->DistoryWindow(w);
    // Only lines beyond this count belong to this option. The previous call ended by waiting for
    // its marker, so its own lines are already counted.
    const std::size_t before = Lines().size();
    auto row = std::make_shared<DialogChoiceData>();
    row->id = id;
    row->opType = static_cast<int>(type);
    row->opParam = std::move(param);
    // The dispatcher is a temporary that is gone after this statement, so the confirmations and
    // delayed sends below have to work without it.
    NpcOptionDispatcher(npc).Dispatch(event, row);
    // The size is read again on each pass because pressing OK may add a notice. Repair one gold
    // short shows 26, and its OK adds 3, which must end up in the outcome too.
    for (std::size_t i = 0; i < notices.shown.size(); ++i)
      if (notices.shown[i].confirm && notices.shown[i].ok) notices.shown[i].ok();
    // Seconds become steps at 60 a second, with 0.5 added so that the cast rounds to the nearest:
    // 0.2 gives 12 steps and 1.2 gives 72.
    for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) Step();
    Outcome out;
    for (const auto& n : notices.shown) out.notices.emplace_back(n.id, n.args);
    out.sounds = sound.played;
    // Waiting for the marker comes before cutting out the new lines; otherwise a line still on its
    // way would be missing here and turn up in the next outcome.
    std::vector<std::string> all = UpToMarker();
    out.sent.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // One name is kept, so if several watched windows are open the last in kWatched order wins.
    for (std::string_view w : kWatched)
      if (Open(w)) out.window = std::string(w);
    if (auto* bag = UIManager::Instance()->FindWindow<BagWindow>(); bag && bag->hasOpen())
      out.tab = bag->tab();
    return out;
  }
  // What the server read so far, the markers left out.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const std::string& l : Sent(0))
      if (l != "cMarker") out.push_back(l);
    return out;
  }
  // Lines arrive in the order they were sent, so once the server has read this marker it has read
  // everything sent before it. The server's record keeps the earlier markers, hence the comparison
  // with a running total and not with one. After 10000 tries of at least a millisecond it gives up
  // without failing and returns what has arrived, which leaves the caller's comparison to show the
  // gap.
  std::vector<std::string> UpToMarker() {
    NetworkManager::Instance().SendMsgToServer(std::string_view("cMarker"));
    ++markers;
    for (int tries = 0; tries < 10000; ++tries) {
      std::vector<std::string> lines = Sent(0);
      if (std::count(lines.begin(), lines.end(), "cMarker") == markers) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Lines();
  }
  // A map row replaced by a changed copy, the others kept.
  void ChangeMap(const std::string& scene, const std::function<void(MapData&)>& change) {
    auto table = std::make_shared<MapTable>();
    const auto rows = setup->loader->GetAllStringConfigData<MapData>();
    // A failed ASSERT returns from this helper only; the calling test carries on with the table
    // unchanged.
    ASSERT_TRUE(rows);
    for (const auto& row : *rows) {
      MapData copy = *row;
      if (copy.scene == scene) change(copy);
      table->itemList.push_back(copy);
    }
    setup->loader->LoadStringConfig<MapTable>(table, &MapData::scene, LoaderManager::kInit);
  }
  // Choose destroys these before the option and looks for them after it. A window not listed here
  // leaves the outcome's window empty even if it opened.
  static constexpr std::string_view kWatched[] = {
      "BagWindow",  "TipsWindow", "ProcessWindow", "ChallengeWindow", "FormationWindow",
      "ShopWindow", "SellWindow", "ScienceWindow", "BraveTaskWindow", "EndlessWindow"};

  RecordingNotice notices;
  FakeSound sound;
  TeamManager* team = nullptr;
  std::vector<std::string> arrived;
  std::ptrdiff_t markers = 0;
};

// One row for each option and team state, run in table order on the same team. Gold, mana, wish
// count and the like stay as a row left them, so moving a row can change what a later one sees.
TEST_F(NpcServicesTest, EachOptionChecksItsConditionsThenSendsOrOpens) {
  ASSERT_NE(npc, nullptr);
  const std::string cell = at;
  const std::string id = std::to_string(kNpcId);
  auto lead = team->nowPartner();
  ASSERT_NE(lead, nullptr);
  // The prices are read before any row runs and built into the expected notices, so the rows
  // compare against the amounts as they stood at this point.
  const std::string repair = std::to_string(team->GetRepairEquipCost());
  const std::string sleep = std::to_string(team->sleepGold());
  const std::string wish = std::to_string(team->xuyuanGold());
  // Locks Challenge1 behind challenge 204, which the locked transfer row needs to get notice 58.
  // It has to come before the table, whose expected arguments are read from the changed map row.
  ChangeMap("Challenge1", [](MapData& m) { m.needPassChallenge = 204; });
  ChangeMap("Dungeon1", [](MapData& m) { m.needPassChallenge = 0; });
  // Gives the team tasks 1 and 4 but not 2. The task rows rest on this: 1 is finished and is
  // submitted, while 4 and 2 both end in notice 126.
  Answer("sTaskQuery 70,1,0|71,4,0");

  struct Case {
    const char* name;
    T type;
    std::string param;
    // Runs just before the option is chosen; null leaves the state as the previous row left it.
    std::function<void()> before;
    Notices notices;
    std::vector<std::string> sent;
    std::string window;
    double seconds = 0;
    // Empty means the sounds are not compared, not that the option must be silent.
    std::vector<std::string> sounds = {};
    std::optional<BagWndTab> tab = {};
  };
  // Returns a setter and does not set the gold itself: the whole table is built before the first
  // row runs, so the change has to wait for its row's turn.
  auto gold = [this](std::int32_t g) { return [this, g] { team->set_gold(g); }; };
  const std::int32_t repairCost = team->GetRepairEquipCost();
  const std::int32_t sleepCost = team->sleepGold();
  const std::int32_t wishCost = team->xuyuanGold();
  // A row with seconds needs the frames to pass before its result shows: 0.2 where a window
  // follows a query to the server, 1.2 where the line itself is sent late, as for repair, prayer
  // and wish.
  const std::vector<Case> cases = {
      {"none", T::none, "", nullptr, {}, {}, ""},
      {"done: its event lacks its item", T::done, "2", nullptr, {{1, {}}}, {}, ""},
      {"done: its event starts", T::done, "3", nullptr, {}, {"cGameEvent 3"}, ""},
      {"done: no event row", T::done, "404", nullptr, {}, {}, ""},
      {"done: a parameter that is no number", T::done, "x", nullptr, {}, {}, ""},
      {"partner: the formation", T::partner, "", nullptr, {}, {}, "FormationWindow"},
      {"shop", T::shop, "1", nullptr, {}, {"cShopQuery 1"}, "ShopWindow", 0.2},
      {"repair with the price in gold",
       T::repair,
       "",
       gold(repairCost),
       {{26, {repair}}},
       {"cRepairEquip"},
       "",
       1.2,
       {"datie"}},
      {"repair one gold short",
       T::repair,
       "",
       gold(repairCost - 1),
       {{26, {repair}}, {3, {}}},
       {},
       ""},
      {"sleep", T::sleep, "", gold(sleepCost), {{42, {sleep}}}, {"cPartnerSleep"}, ""},
      {"sleep short", T::sleep, "", gold(sleepCost - 1), {{42, {sleep}}, {3, {}}}, {}, ""},
      {"transfer without a scene", T::transfer, "", nullptr, {}, {}, ""},
      {"transfer to no map row", T::transfer, "Nowhere", nullptr, {}, {}, ""},
      {"transfer to a locked map",
       T::transfer,
       "Challenge1",
       nullptr,
       {{58,
         {team->GetChallengeInfo(204)->mapName(),
          GameUtils::GetSceneName(*setup->loader->GetStringConfigData<MapData>("Challenge1"))}}},
       {},
       ""},
      {"warehouse", T::warehouse, "", nullptr, {}, {}, "BagWindow", 0, {}, BagWndTab::warehouse},
      {"sell", T::sell, "1", nullptr, {}, {"cSellQuery 1"}, "SellWindow", 0.2},
      {"talk burst short of mana",
       T::talkBurst,
       "",
       [lead] { lead->SetPartnerAttribute(PropertyName::mp, 5); },
       {{34, {}}},
       {},
       ""},
      {"talk burst",
       T::talkBurst,
       "",
       [lead] { lead->SetPartnerAttribute(PropertyName::mp, 30); },
       {},
       {"cTalkBurst " + id + " " + cell},
       ""},
      {"prayer", T::qiDao, "", nullptr, {}, {"cQiDao"}, "", 1.2},
      {"gambling without a cost",
       T::gambling,
       "",
       nullptr,
       {},
       {"cPlayGame 900 " + cell + " " + id},
       ""},
      {"nine without its item", T::nine, "3001,99", nullptr, {{1, {}}}, {}, ""},
      {"card game with a broken cost", T::cardgame, "x,1", nullptr, {}, {}, ""},
      {"wish without wishes",
       T::xuyuan,
       "",
       [this] { team->set_wish_count(0); },
       {{29, {}}},
       {},
       ""},
      {"wish short of gold",
       T::xuyuan,
       "",
       [this, wishCost] {
         // The wish row that follows sets only the gold and relies on this count of one still
         // standing.
         team->set_wish_count(1);
         team->set_gold(wishCost - 1);
       },
       {{87, {wish}}},
       {},
       ""},
      {"wish", T::xuyuan, "", gold(wishCost), {}, {"cXuYuan"}, "", 1.2, {"caijiguocheng loop"}},
      {"challenge", T::challenge, "", nullptr, {}, {}, "ChallengeWindow"},
      {"science", T::science, "", nullptr, {}, {"cScience"}, "ScienceWindow", 0.2},
      {"break items", T::fenjie, "", nullptr, {}, {}, "BagWindow", 0, {}, BagWndTab::bagToFenJie},
      {"brave tasks", T::bravetask, "", nullptr, {}, {"cBraveTaskQuery 0"}, "BraveTaskWindow", 0.2},
      {"endless", T::endless, "", nullptr, {}, {"cQueryEndless 1"}, "EndlessWindow", 0.2},
      {"task without a number", T::task, "", nullptr, {}, {}, ""},
      {"task not held", T::task, "2", nullptr, {{126, {}}}, {}, ""},
      {"task held, unfinished", T::task, "4", nullptr, {{126, {}}}, {}, ""},
      {"task held, finished", T::task, "1", nullptr, {}, {"cTaskSubmit 1"}, ""},
      {"daily accept", T::dailyTaskAccept, "", nullptr, {}, {"cTaskAccept 0"}, ""},
      {"daily submit without one", T::dailyTaskSubmit, "", nullptr, {{126, {}}}, {}, ""},
      {"dreamland, free today", T::dreamland, "", nullptr, {{127, {}}}, {"cDreamLandEnter 1"}, ""},
      {"dreamland without a ticket",
       T::dreamland,
       "",
       [this] { team->set_dreamland_count(1); },
       {{1, {}}},
       {},
       ""},
      {"dreamland help", T::dreamlandHelp, "", nullptr, {}, {}, "TipsWindow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before) c.before();
    Outcome o = Choose(c.type, c.param, c.seconds);
    EXPECT_EQ(o.notices, c.notices);
    EXPECT_EQ(o.sent, c.sent);
    EXPECT_EQ(o.window, c.window);
    if (!c.sounds.empty()) {
      EXPECT_EQ(o.sounds, c.sounds);
    }
    EXPECT_EQ(o.tab, c.tab);
  }
}

TEST_F(NpcServicesTest, AnOptionWhoseParameterIsNoNumberLogsAndEnds) {
  ASSERT_NE(npc, nullptr);
  // A parameter that is no number for a type that reads one ends the option with a log line.
  engine::testing::LogCapture log;
  Choose(T::shop, "one");
  EXPECT_TRUE(log.Mentions("its parameter is not a number"));
}

TEST_F(NpcServicesTest, ADialogOfAGameEventActsOnlyOnItsDoneOption) {
  ASSERT_NE(npc, nullptr);
  auto event = team->GetGameEventInfo(3);
  // Without an event the same option sends cShopQuery 1, as the table above shows; the event is
  // what silences it.
  EXPECT_TRUE(Choose(T::shop, "1", 0, 900, event).sent.empty());
  // The event's own id is sent and the parameter is ignored: 404 alone matches no event row and
  // would send nothing.
  EXPECT_EQ(Choose(T::done, "404", 0, 900, event).sent, std::vector<std::string>{"cGameEvent 3"});
  // Once event 3 is recorded on the team, its done option sends nothing more.
  team->AddGameEvent(3, true);
  EXPECT_TRUE(Choose(T::done, "", 0, 900, event).sent.empty());
}

TEST_F(NpcServicesTest, ATransferShowsItsEffectAndEntersTheMapASecondLater) {
  ASSERT_NE(npc, nullptr);
  // Stops after 30 steps, half way to the entry, so the effect, the sound and the forced operation
  // can be seen while nothing has been sent yet.
  Outcome first = Choose(T::transfer, "Dungeon1", 0.5);
  EXPECT_TRUE(team->isForceOperation());
  EXPECT_EQ(first.sounds, std::vector<std::string>{"chuansong"});
  EXPECT_TRUE(first.sent.empty());
  bool effect = false;
  // Held in a std::function because the search calls itself by name for the children.
  std::function<void(engine::Transform*)> find = [&](engine::Transform* t) {
    if (t->gameObject()->name().starts_with("chuansong")) effect = true;
    for (engine::Transform* c : t->children()) find(c);
  };
  find(Player::Instance()->trans()->root());
  EXPECT_TRUE(effect);
  // The none option does nothing, so this call only lets 36 more steps pass. With the first 30
  // that makes 66, just past the one second mark at 60, and the line it collects comes from the
  // earlier transfer.
  Outcome later = Choose(T::none, "", 0.6);
  ASSERT_EQ(later.sent.size(), 1u);
  EXPECT_TRUE(later.sent[0].starts_with("cEnterMap Dungeon1 0 0 0")) << later.sent[0];
}

TEST_F(NpcServicesTest, TheMapStartOpensItsWindowsInOrderThenResetsTheGuide) {
  struct Case {
    const char* name;
    bool challenge;
    std::int32_t townNumber;
    bool hangUp;
    std::int32_t signAward;
    std::vector<std::string> windows;
  };
  // The sign award is open (0) in the last two rows as well, yet no SignWindow is expected: before
  // the first town only the guidance window opens, and a waiting idle reward opens only its own
  // window.
  const Case cases[] = {
      {"a town, today's award open", false, 1, false, 0, {"SignWindow"}},
      {"back from a challenge, award claimed", true, 1, false, 1, {"ChallengeWindow"}},
      {"back from a challenge, award open", true, 1, false, 0, {"ChallengeWindow", "SignWindow"}},
      {"before the first town", false, 0, false, 0, {kGuidanceWindow}},
      // Pending: the hang-up award window of later work is a stand-in.
      {"an idle reward waits", false, 1, true, 0, {"HangUpAwardWindow"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Windows left from the previous row are removed so that each one has to be opened anew by
    // this start.
    for (const char* w : {"ChallengeWindow", "HangUpAwardWindow", "SignWindow", kGuidanceWindow})
      UIManager::Instance()->DistoryWindow(w);
    windows.clear();
    arrived.clear();
    team->isChallenge = c.challenge;
    team->set_townNumber(c.townNumber);
    team->set_signAward(c.signAward);
    team->msgHangUp.reset();
    if (c.hangUp) team->msgHangUp = MsgHangUp{600, {}};
    // The guide is due in every row, yet its window is expected only where the town number is 0.
    guide.due = true;
    const int resets = guide.resets;
    // A successful reconnect restarts the run in the map already loaded, so each row gets a map
    // start without entering the map again.
    EventGenerator::FireEvent(GeneratorType::Reconnect, true);
    EXPECT_EQ(arrived, c.windows);
    EXPECT_TRUE(Open("MainWindow"));
    // The start uses up the challenge flag and the kept idle result, so a later start would not
    // open their windows again.
    EXPECT_FALSE(team->isChallenge);
    EXPECT_EQ(team->msgHangUp.has_value(), false);
    EXPECT_EQ(guide.resets, resets + 1);
  }
}

TEST_F(NpcServicesTest, TheShrinesAnswers) {
  auto lead = team->nowPartner();
  ASSERT_NE(lead, nullptr);
  // A prayer heals up to the maximum, never past it.
  const std::int32_t max = lead->maxHp();
  // Keeps the starting value below from going under zero.
  ASSERT_GT(max, GameParamData::Instance->qiDaoHp);
  // One point short of a full prayer: with a maximum of 100 and a heal of 30 it starts at 69, the
  // first answer brings 99, and the second stops at 100 instead of 129.
  lead->SetHp(max - GameParamData::Instance->qiDaoHp - 1);
  Answer("sQiDao 0");
  EXPECT_EQ(lead->hp(), max - 1);
  Answer("sQiDao 0");
  EXPECT_EQ(lead->hp(), max);

  struct Case {
    std::string line;
    Notices notices;
    std::vector<std::string> sounds;
  };
  // The first number picks the outcome and the second is the amount shown. Outcome 0 drops its
  // amount from the notice, and an unknown one such as 7 shows and plays nothing.
  const Case cases[] = {
      {"sXuYuan 1 500", {{83, {"500"}}}, {"wish"}},
      {"sXuYuan 2 40", {{84, {"40"}}}, {"wishfail"}},
      {"sXuYuan 0 40", {{85, {}}}, {"badfood"}},
      {"sXuYuan 7 40", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    notices.shown.clear();
    sound.played.clear();
    Answer(c.line);
    // Only id and arguments are copied out, since a recorded notice also carries its OK callback,
    // which cannot be compared.
    Notices got;
    for (const auto& n : notices.shown) got.emplace_back(n.id, n.args);
    EXPECT_EQ(got, c.notices);
    EXPECT_EQ(sound.played, c.sounds);
  }
}

}  // namespace
}  // namespace varnos::testing
