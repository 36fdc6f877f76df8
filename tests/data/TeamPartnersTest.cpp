/*
 * Checks how a team keeps its partners and formation, and what hangs on them: wipe-out, ability
 * events, scene changes and feature unlocks. Tables are loaded first, then partners arrive as
 * messages, and the tests watch the team's events and the recorded requests, notices and sounds. A
 * partner has two ids, its own and that of its table row, and calls differ in which one they take.
 * The formation list is a stored result, so partners that arrive already in the formation count
 * only after UpdateFormation().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FunctionManager.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

class TeamPartnersTest : public TeamTest {
 protected:
  void SetUp() override {
    // 120 is the full hit points of every partner here, the value that the challenge test expects
    // after healing.
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 120}})});
    std::vector<PartnerData> rows;
    for (int id : {1, 3, 7}) rows.push_back(Partner(id, 1));
    Load<PartnerTable>(rows);
    NewTeam();
  }
  // Gives row ids in list order and not the partners' own ids, so that orders can be compared
  // directly.
  std::vector<std::int32_t> RowIds(const std::vector<std::shared_ptr<PartnerInfo>>& list) {
    std::vector<std::int32_t> ids;
    for (const auto& p : list) ids.push_back(p->partnerID());
    return ids;
  }
};

TEST_F(TeamPartnersTest, ASecondAddUpdatesInPlaceAndStaysSubscribedOnce) {
  auto first = team->AddPartner(Msg(30, 3));
  auto again = team->AddPartner(Msg(30, 3));
  EXPECT_EQ(first, again);
  int changes = 0;
  team->actionPartnerPropertyChange.Add([&](PartnerInfo*, PropertyName) { ++changes; });
  first->SetAttribute(PropertyName::mp, 4);
  // Two AddPartner calls with the same id must leave one subscription; a second one would raise
  // this to 2.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(team->AddPartner(Msg(40, 99)));  // no row
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the PartnerData id = 99"), 1u);
}

TEST_F(TeamPartnersTest, AFormationChangeRebuildsTheListBeforeItIsReported) {
  auto p = team->AddPartner(Msg(30, 3));
  int formations = 0;
  team->actionFormationChange.Add([&] { ++formations; });
  // A start value that no list here can reach, so a handler that never ran is noticed.
  std::size_t seen = 99;
  team->actionPartnerPropertyChange.Add([&](PartnerInfo*, PropertyName n) {
    // The list is read inside the handler, which proves that it was rebuilt before the event went
    // out.
    if (n == PropertyName::formation) seen = team->GetFormationPartner(false).size();
  });
  p->SetAttribute(PropertyName::formation, 2);
  EXPECT_EQ(seen, 1u);
  // The formation attribute alone does not raise the formation event; listeners learn of it
  // through the property change.
  EXPECT_EQ(formations, 0);
  // Arriving already in the formation does not join the list until the next rebuild.
  team->AddPartner(Msg(70, 7, 1));
  EXPECT_EQ(team->GetFormationPartnerCount(), 1);
  team->UpdateFormation();
  EXPECT_EQ(team->GetFormationPartnerCount(), 2);
}

TEST_F(TeamPartnersTest, OrderedFormationPutsTheLeaderFirstAndKeepsThatOrder) {
  for (auto [id, row] : {std::pair{30, 3}, {70, 7}, {10, 1}}) team->AddPartner(Msg(id, row, 1));
  team->UpdateFormation();
  // The leader is named by row id 7, while nowPartner() below carries its own id, 70.
  team->SetPartnerID(7);
  EXPECT_EQ(RowIds(team->GetFormationPartner(true)), (std::vector<std::int32_t>{7, 1, 3}));
  // Asking for the ordered list has reordered the stored one, so the plain request now gives the
  // leader first too. The list of all partners keeps its order by row.
  EXPECT_EQ(RowIds(team->GetFormationPartner(false)), (std::vector<std::int32_t>{7, 1, 3}));
  EXPECT_EQ(team->nowPartner()->id, 70);
  EXPECT_EQ(RowIds(team->GetPartnerInfoList(PartnerSelectType::all)),
            (std::vector<std::int32_t>{1, 3, 7}));
}

TEST_F(TeamPartnersTest, WipeOut) {
  struct Case {
    const char* name;
    // One entry for each partner to add: 1 is down, 0 is standing.
    std::vector<std::int32_t> dying;  // formation partners
    MapType map;
    bool over;
    std::vector<std::string> lines;
    std::size_t confirms;
  };
  MapData town, endless;
  town.scene = "Town";
  town.mapType = static_cast<int>(MapType::town);
  endless.scene = "Endless";
  endless.mapType = static_cast<int>(MapType::endless);
  Load<MapTable>({town, endless});
  // One standing partner prevents a wipe-out, and an empty formation counts as one. In a town a
  // confirmation is shown and the request waits for it; on an endless map the request goes out at
  // once without asking.
  const std::vector<Case> cases = {
      {"one standing", {1, 0}, MapType::town, false, {}, 0},
      {"empty formation", {}, MapType::town, true, {}, 1},
      {"all down in a town", {1, 1}, MapType::town, true, {}, 1},
      {"all down on endless", {1}, MapType::endless, true, {"cTeamOver"}, 0},
  };
  for (const Case& c : cases) {
    // A new team and cleared records keep partners and messages of one case out of the next.
    NewTeam();
    requests.lines.clear();
    notice.confirms.clear();
    sound.played.clear();
    team->nowSceneName = c.map == MapType::town ? "Town" : "Endless";
    std::int64_t id = 1;
    for (std::int32_t d : c.dying) team->AddPartner(Msg(id++, 3, 1, d));
    team->UpdateFormation();
    // Switched on first, so that the check below can see a wipe-out switch it off.
    team->set_aotoCombat(true);
    EXPECT_EQ(team->OnCheckTeamOver(), c.over) << c.name;
    EXPECT_EQ(requests.lines, c.lines) << c.name;
    EXPECT_EQ(notice.confirms.size(), c.confirms) << c.name;
    EXPECT_EQ(team->aotoCombat(), !c.over) << c.name;
    EXPECT_EQ(sound.played,
              c.over ? std::vector<std::string>{"quanjunsiwang"} : std::vector<std::string>{})
        << c.name;
  }
  // Removes the request that the endless case sent itself, so the line expected below can only
  // come from the confirmation. That case raised no confirmation, so lastConfirm is still the
  // town's.
  requests.lines.clear();
  notice.lastConfirm();  // the town's confirmation sends the wipe-out
  EXPECT_EQ(requests.lines, std::vector<std::string>{"cTeamOver"});
}

TEST_F(TeamPartnersTest, AbilityIdsNameTheirPartner) {
  AbilityData ability;
  ability.id = 5;
  Load<AbilityTable>({ability});
  MsgPartner m = Msg(3, 3);
  // Ability 302 belongs to partner 3 by its number.
  m.abilitys = {{302, 5, 0}};
  team->AddPartner(m);
  std::vector<std::int64_t> seen;
  team->actionAbilityyChange.Add([&](PartnerInfo* p, AbilityInfo* a, AbilityAttribute) {
    seen = {p->id, a->id()};
  });
  team->UpdateAbilityAttr(302, AbilityAttribute::level, 0);
  EXPECT_EQ(seen, (std::vector<std::int64_t>{3, 302}));
  seen.clear();
  // 402 points to partner 4, who is not in the team, so no event is raised.
  team->UpdateAbilityAttr(402, AbilityAttribute::level, 1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(TeamPartnersTest, ChallengeHitPointsOnTheWayInAndOut) {
  MapData town, dungeon, challenge;
  town.scene = "TownA";
  town.mapType = 1;
  dungeon.scene = "Dungeon";
  challenge.scene = "Challenge";
  challenge.mapType = 3;
  Load<MapTable>({town, dungeon, challenge});
  auto p = team->AddPartner(Msg(30, 3, 1));
  team->UpdateFormation();
  // Below the full 120, so that both the healing on the way in and the return to the old value can
  // be seen.
  p->SetHp(30);

  team->ChangeScene("TownA", 1, 2, true);
  // There was no scene before the first change, so no previous map name is passed.
  EXPECT_FALSE(stage.changes[0].second.lastMapName);
  EXPECT_EQ(p->hp(), 30);
  team->isChallenge = true;
  team->ChangeScene("Challenge", 0, 0, false);
  // Entering with isChallenge set heals the partner to 120. The next change brings back the 30
  // from before and clears the flag.
  EXPECT_EQ(p->hp(), 120);
  EXPECT_TRUE(team->isChallenge);
  team->ChangeScene("Dungeon", 0, 0, false);
  EXPECT_EQ(p->hp(), 30);
  EXPECT_FALSE(team->isChallenge);
  EXPECT_EQ(team->lastTownScene, "TownA");
  team->ChangeScene("TownB", 0, 0, false);  // no map row: only the scene name changes
  EXPECT_EQ(stage.changes.back().second.lastMapName, "Dungeon");
  // TownB has no row and so is not known to be a town; the last town stays TownA.
  EXPECT_EQ(team->lastTownScene, "TownA");
  EXPECT_EQ(team->nowMapType(), MapType::normal);
  EXPECT_EQ(team->nowMapName(), "");
  // Four scene changes give four stops, including the one to a map without a row.
  EXPECT_EQ(notice.stops, (std::vector<bool>{true, true, true, true}));
}

TEST_F(TeamPartnersTest, ForceOperationAndAutomaticCombatMaps) {
  int raised = 0;
  team->actionForceOperation.Add([&](bool) { ++raised; });
  team->set_isForceOperation(true);
  team->set_isForceOperation(true);
  // Setting the same value again is no change and raises nothing.
  EXPECT_EQ(raised, 1);

  MapData town;
  town.scene = "Town";
  town.mapType = 1;
  Load<MapTable>({town});
  team->nowSceneName = "Town";
  team->set_teamFlag(1);
  EXPECT_FALSE(team->IsAotoCombatMap());
  team->set_teamFlag(3);
  EXPECT_TRUE(team->IsAotoCombatMap());
}

TEST_F(TeamPartnersTest, FeatureUnlocks) {
  std::vector<ChallengeData> rows;
  // UpdateChallenge() below reports progress on these ids, so their rows are loaded first.
  for (int id : {1, 2, 3, 4, 5, 204}) {
    ChallengeData c;
    c.id = id;
    rows.push_back(c);
  }
  Load<ChallengeTable>(rows);
  FunctionManager functions;
  functions.Init();
  // The manager is initialised once and asked again after each change, so its answers must follow
  // the team's current state.
  team->set_townNumber(1);
  EXPECT_TRUE(functions.IsOpenFun(FuncType::team));
  EXPECT_TRUE(functions.IsOpenFun(FuncType::mail));
  EXPECT_FALSE(functions.IsOpenFun(FuncType::dreamland));
  team->set_townNumber(4);
  EXPECT_TRUE(functions.IsOpenFun(FuncType::dreamland));

  for (int id : {1, 2, 3, 4}) team->UpdateChallenge({id, true, false, 0});
  EXPECT_TRUE(functions.IsOpenFun(FuncType::hangup));
  // Challenges 1 to 4 are enough for hangup, but rank and mercenary stay closed until 204 is
  // reported as well.
  EXPECT_FALSE(functions.IsOpenFun(FuncType::rank));
  EXPECT_FALSE(functions.IsOpenFun(FuncType::mercenary));
  team->UpdateChallenge({204, true, false, 0});
  EXPECT_TRUE(functions.IsOpenFun(FuncType::rank));
  EXPECT_TRUE(functions.IsOpenFun(FuncType::mercenary));

  MsgPartner main = Msg(1, 1);
  // One level below the limit: technologyTree is closed at 9 and opens at 10 without another
  // message.
  main.level = 9;
  auto p = team->AddPartner(main);
  EXPECT_FALSE(functions.IsOpenFun(FuncType::technologyTree));
  p->SetLevel(10);
  EXPECT_TRUE(functions.IsOpenFun(FuncType::technologyTree));
  // The feature value 9, made by a cast, is reported as closed.
  EXPECT_FALSE(functions.IsOpenFun(static_cast<FuncType>(9)));
}

}  // namespace
}  // namespace varnos::testing
