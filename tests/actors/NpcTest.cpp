/*
 * Checks how an NPC in the scene picks its side, changes it, saves it and restores it, and how its
 * info record chooses dialogs. The fixture loads one 3D model, two names and three game events.
 * Each test then adds its own NPC rows and, where the scene matters, spawns through the manager by
 * cell and row id. Team state such as honour and game events is usually set before the spawn,
 * because the side or marker is read straight after it. Tests that expect messages to the server
 * call Connect first and compare the sent text.
 */
#include <gtest/gtest.h>

#include "actors/NpcInfo.h"
#include "data/tables/QuestRows.h"
#include "data/tables/TextRows.h"
#include "net/messages/MsgNpc.h"
#include "render/canvas/SpriteCanvas.h"
#include "tests/actors/ActorFixture.h"

namespace varnos::testing {
namespace {

constexpr std::int32_t kModelNpcModel = 20;

class NpcTest : public ActorTest {
 protected:
  NpcTest() {
    ModelData model;
    model.id = kModelNpcModel;
    model.nameLid = 701;
    model.modelType = ModelType::model3D;
    model.actorPath = "Partner/Aldric";
    AddModel(model);
    texts.texts[701] = "Bandit";
    texts.texts[702] = "Elder";
    // The three events differ only in id, so a test can finish one without touching the others.
    GameEventData attack;
    attack.id = 31;
    GameEventData help = attack;
    help.id = 32;
    GameEventData gone = attack;
    gone.id = 33;
    Load<GameEventTable>({attack, help, gone});
  }

  // The defaults give a neutral NPC: honour type 2 has no honour rule and no event is named. The
  // row's name id 702 differs from the model's 701. A test changes only the fields it is about,
  // then passes the row to AddNpc.
  NpcData Row(std::int32_t id, std::int32_t model = kModelNpcModel) {
    NpcData row;
    row.id = id;
    row.modelID = model;
    row.nameLid = 702;
    row.propertyId = kMobProperty;
    row.level = 4;
    row.honorType = 2;
    return row;
  }
  // Loads the whole list collected so far, not just the new row, so that rows added earlier in the
  // test are in the table too.
  void AddNpc(const NpcData& row) {
    npcs.push_back(row);
    Load<NpcTable>(npcs);
  }
  // Gives nullptr both when nothing was created and when the object is not an NPC, so callers
  // assert on the result before they use it.
  NPC* NewNpc(int x, int y, std::int32_t id) {
    return dynamic_cast<NPC*>(manager->CreateNpc(x, y, id));
  }
  // The order matters: the partner row is loaded before a partner refers to it, and the lead is
  // chosen before the player is created from it.
  Player* Hero(int x, int y) {
    PartnerData lead = Partner(1, kMobProperty, kSpriteModel);
    Load<PartnerTable>({lead});
    team->AddPartner(Msg(1001, 1, 1));
    team->SetPartnerID(1);
    return dynamic_cast<Player*>(manager->CreatePlayer(x, y, false));
  }

  std::vector<NpcData> npcs;
};

// Honour equal to the row's value makes an enemy under both types. Type 1 turns neutral above it
// (101 against 100), type 0 below it (99 against 100). A finished event outranks honour: 500
// against 0 under type 1 would be neutral, yet event 31 gives enemy, even with 32 finished as
// well. A sprite model ignores both rules.
TEST_F(NpcTest, TheSideFollowsTheModelTheGameEventsAndTheHonourTable) {
  struct Case {
    const char* name;
    std::int32_t honorType, honorValue, honor;
    std::int32_t model;
    std::int32_t attackEvent, helpEvent;  // finished when above 0
    AttackTargetCamp expected;
  };
  const AttackTargetCamp enemy = AttackTargetCamp::enemy;
  const AttackTargetCamp neutral = AttackTargetCamp::neutral;
  for (const Case& c : {
           Case{"good at the value", 1, 100, 100, kModelNpcModel, 0, 0, enemy},
           Case{"good above", 1, 100, 101, kModelNpcModel, 0, 0, neutral},
           Case{"bad below", 0, 100, 99, kModelNpcModel, 0, 0, neutral},
           Case{"bad at the value", 0, 100, 100, kModelNpcModel, 0, 0, enemy},
           Case{"no honour rule", 2, 100, 0, kModelNpcModel, 0, 0, neutral},
           Case{"a sprite stays neutral", 0, 100, 500, kSpriteModel, 31, 0, neutral},
           Case{"attack event", 1, 0, 500, kModelNpcModel, 31, 32, enemy},
           Case{"help event", 1, 0, 500, kModelNpcModel, 0, 32, AttackTargetCamp::partner},
       }) {
    SCOPED_TRACE(c.name);
    // The list grows by one row per case, so the ids run from 10 to 17 and no case finds the row
    // of another.
    NpcData row = Row(static_cast<std::int32_t>(npcs.size()) + 10, c.model);
    row.honorType = c.honorType;
    row.honorValue = c.honorValue;
    row.attackGameEvent = c.attackEvent;
    row.helpGameEvent = c.helpEvent;
    AddNpc(row);
    NewTeam();
    team->set_honor(c.honor);
    for (std::int32_t id : {c.attackEvent, c.helpEvent})
      if (id > 0) team->AddGameEvent(id, true);
    NPC* npc = NewNpc(4, 8, row.id);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->targetCamp, c.expected);
    // Frees cell (4, 8), where the next case spawns its NPC.
    manager->RemoveSceneObjByData(npc, true, false);
  }
}

TEST_F(NpcTest, ItsSideIsSavedAndComesBackWithItsRecord) {
  AddNpc(Row(1));
  NPC* npc = NewNpc(4, 8, 1);
  ASSERT_NE(npc, nullptr);
  // The row alone would give neutral, so finding partner after the reload shows that the side came
  // from the saved record and was not worked out again.
  npc->targetCamp = AttackTargetCamp::partner;
  // Both records are held by value because the NPC they come from is removed before they are used.
  const NFMsg::SceneObjDynamic saved = *npc->GetSceneObjDynamic();
  EXPECT_EQ(saved.intparam3(), static_cast<std::int32_t>(AttackTargetCamp::partner));
  const NFMsg::SceneObjData layout = npc->GetSceneObjData();
  ASSERT_TRUE(manager->RemoveSceneObjByData(npc, true, false));
  auto* again = dynamic_cast<NPC*>(manager->CreateSceneObj(&layout, &saved, std::nullopt));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->targetCamp, AttackTargetCamp::partner);
  EXPECT_EQ(again->npcID(), 1);
}

// A model NPC takes the side against its attacker: a hit from the mob makes it a partner, and a
// hit from the same mob after it changed camp makes it an enemy. The sprite NPC stays neutral.
TEST_F(NpcTest, AHitChangesTheSideOfAModelNpcOnly) {
  AddNpc(Row(1));
  AddNpc(Row(2, kSpriteModel));
  NPC* npc = NewNpc(4, 8, 1);
  NPC* flat = NewNpc(5, 9, 2);
  Mob* enemy = NewMob(4, 9);
  ASSERT_TRUE(npc && flat && enemy);
  DamageValue damage{PropertyAtkType::Physical, false, 1};
  npc->PerformHurt(enemy, damage);
  EXPECT_EQ(npc->targetCamp, AttackTargetCamp::partner);
  enemy->targetCamp = AttackTargetCamp::partner;
  npc->PerformHurt(enemy, damage);
  EXPECT_EQ(npc->targetCamp, AttackTargetCamp::enemy);
  flat->PerformHurt(enemy, damage);
  EXPECT_EQ(flat->targetCamp, AttackTargetCamp::neutral);
}

// With the NPC in row 8, the hero in row 13 is 5 cells away and nothing changes. Row 14 makes it
// 6, which restores full hit points and the neutral side that honour 50 above value 0 gives.
TEST_F(NpcTest, TheHeroBeyondFiveCellsCalmsItDown) {
  NpcData row = Row(1);
  row.honorType = 1;
  row.honorValue = 0;
  AddNpc(row);
  team->set_honor(50);
  NPC* npc = NewNpc(4, 8, 1);
  Player* hero = Hero(4, 9);
  ASSERT_TRUE(npc && hero);
  npc->targetCamp = AttackTargetCamp::enemy;
  npc->set_hp(10);
  hero->SetPosition(Utils::CoordinationToPoint(4, 13));
  EXPECT_EQ(npc->hp(), 10);
  EXPECT_EQ(npc->targetCamp, AttackTargetCamp::enemy);
  hero->SetPosition(Utils::CoordinationToPoint(4, 14));
  EXPECT_EQ(npc->hp(), npc->maxHp());
  EXPECT_EQ(npc->targetCamp, AttackTargetCamp::neutral);
}

// The marker canvas is compared by address. Neither cantAccept nor a status meant for NPC 2 may
// replace it, canSubmit still needs some marker, and finished takes it away.
TEST_F(NpcTest, TaskMarkersFollowTheirStatusAndAreAskedForWhenUnknown) {
  NpcData row = Row(1);
  row.TaskIDs = "5,6";
  AddNpc(row);
  NpcData asks = Row(2);
  asks.TaskIDs = "7";
  AddNpc(asks);
  Connect();
  team->AddTaskShowNpc(1);  // known as canAccept
  NPC* npc = NewNpc(4, 8, 1);
  ASSERT_NE(npc, nullptr);
  ASSERT_NE(npc->taskTag(), nullptr);
  SpriteCanvas* accept = npc->taskTag();
  team->actionTaskShowNpc(1, TaskChoiceType::cantAccept);
  EXPECT_EQ(npc->taskTag(), accept);
  team->actionTaskShowNpc(2, TaskChoiceType::finished);
  EXPECT_EQ(npc->taskTag(), accept);
  team->actionTaskShowNpc(1, TaskChoiceType::canSubmit);
  ASSERT_NE(npc->taskTag(), nullptr);
  team->actionTaskShowNpc(1, TaskChoiceType::finished);
  EXPECT_EQ(npc->taskTag(), nullptr);

  NPC* unknown = NewNpc(5, 9, 2);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->taskTag(), nullptr);
  // NPC 1 was known before it was created and asks for nothing, so the request for NPC 2 is the
  // sole message expected.
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cTaskShowNpc 2"});
}

TEST_F(NpcTest, DialogsAndDailyTopicsAreChosenByTheirConditions) {
  PartnerData a = Partner(1, kMobProperty, kSpriteModel);
  PartnerData b = Partner(2, kMobProperty, kSpriteModel);
  Load<PartnerTable>({a, b});
  team->AddPartner(Msg(1001, 1, 1));
  team->AddPartner(Msg(1002, 2, 0));
  team->SetPartnerID(1);
  auto dialog = [](std::int32_t id, std::int32_t dialogId, const char* partners, int type,
                   const char* events) {
    GameDialogData d;
    d.id = id;
    d.dialogID = dialogId;
    d.partnerID = partners;
    d.partnerType = type;
    d.needGameEventID = events;
    return d;
  };
  Load<GameDialogTable>({dialog(1, 101, "1,2", 1, ""), dialog(2, 102, "2", 0, ""),
                         dialog(3, 103, "", 0, "31"), dialog(4, 104, "1", 0, "")});
  NpcData row = Row(1);
  // The first dialog in this order whose conditions hold is chosen. That is 4 at first, then 3
  // once event 31 is there, then 1 once both partners are in the formation.
  row.dialogIDs = "9,1,2,3,4";
  row.taskDialogIDs = "41,42,43,44";
  AddNpc(row);
  auto info = NpcInfo::NewNpcInfo(1, false);
  ASSERT_NE(info, nullptr);
  // Dialog 9 is missing, 1 wants both partners in the formation, 2 another leader, 3 an event.
  EXPECT_EQ(info->normalDialogID(), 104);
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the GameDialogData id = 9"), 1u);
  team->AddGameEvent(31, true);
  EXPECT_EQ(info->normalDialogID(), 103);
  team->GetPartner(1002)->SetPartnerAttribute(PropertyName::formation, 1);
  EXPECT_EQ(info->normalDialogID(), 101);

  EXPECT_EQ(info->taskDialogID(), 44);  // no daily task accepted
  team->set_dailyTaskCount(5);
  EXPECT_EQ(info->taskDialogID(), 42);  // the day's limit reached
}

TEST_F(NpcTest, AWonTalkContestRemovesItAndReportsTheKill) {
  AddNpc(Row(1));
  Connect();
  NPC* npc = NewNpc(4, 8, 1);
  ASSERT_NE(npc, nullptr);
  // The key is copied while the NPC exists, since winning removes it and the message is checked
  // afterwards.
  const std::int32_t key = npc->sceneObjID;
  npc->OnTalkBurstReslut(false);
  EXPECT_EQ(npc->targetCamp, AttackTargetCamp::enemy);
  npc->OnTalkBurstReslut(true);
  EXPECT_EQ(manager->GetSceneActor(4, 8), nullptr);
  EXPECT_EQ(Sent(1), (std::vector<std::string>{"cKillNpc 1 " + std::to_string(key) + " " +
                                               std::to_string(key)}));
}

// A missing row gives nullptr and one logged error. With the row loaded, the record's level 7 wins
// over the row's 4.
TEST_F(NpcTest, AServerRecordOfAMissingRowMakesNoRecord) {
  MsgNpc record;
  record.configID = 999;
  record.level = 7;
  EXPECT_EQ(NpcInfo::NewNpcInfo(record), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the NpcData id = 999"), 1u);
  AddNpc(Row(1));
  record.configID = 1;
  auto info = NpcInfo::NewNpcInfo(record);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->level(), 7);
  EXPECT_TRUE(info->bServerCreate());
}

}  // namespace
}  // namespace varnos::testing
