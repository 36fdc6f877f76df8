// The map and combat messages: every request's line, the acknowledgements through the
// dispatcher, the enter-map throttle, and what the map sends as the hero plays, read by a
// loopback game server.
#include "world/manager/MapMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/MainGame.h"
#include "core/Stage.h"
#include "core/events/EventListener.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "net/messages/AttackHurtReq.h"
#include "net/messages/CancelAotoDiaoYuReq.h"
#include "net/messages/CombatResultReq.h"
#include "net/messages/CombatRewardReq.h"
#include "net/messages/DreamLandEnterReq.h"
#include "net/messages/DreamLandUseItemReq.h"
#include "net/messages/EndlessBackReq.h"
#include "net/messages/EndlessEnterReq.h"
#include "net/messages/EnterMapReq.h"
#include "net/messages/HurtMpReq.h"
#include "net/messages/ItemPickQueryReq.h"
#include "net/messages/KillMobReq.h"
#include "net/messages/KillNpcReq.h"
#include "net/messages/LiveSkillAck.h"
#include "net/messages/LiveSkillReq.h"
#include "net/messages/MapTileAreaReq.h"
#include "net/messages/ParterDieReq.h"
#include "net/messages/PortalReq.h"
#include "net/messages/QueryEndlessAck.h"
#include "net/messages/QueryEndlessReq.h"
#include "net/messages/ResourcesKillReq.h"
#include "net/messages/TileAreaReq.h"
#include "net/messages/UseCombatItemReq.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Time.h"
#include "tests/data/SaveTestSupport.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/world/manager/MapManagerFixture.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;

// Every request of the map and combat messages with its fields set, and the line it makes.
std::vector<std::pair<std::shared_ptr<Message::CSNetMsgBaseReq>, std::string>> MapRequests() {
  auto enter = std::make_shared<Message::EnterMapReq>();
  enter->scenename = "Dungeon1";
  enter->xpos = 3;
  enter->ypos = -4;
  enter->type = 1;
  enter->mapValue = 21;
  // 2^40 is 1099511627776, too large for 32 bits, so a narrowed field would show in the line. The
  // map id of the portal and the old hash ids serve the same end.
  enter->saveId = 1LL << 40;
  enter->device = 77;
  // Left at its defaults to show that an empty scene name is written as 0. An empty text would
  // leave a gap between the spaces and shift the fields after it.
  auto unnamed = std::make_shared<Message::EnterMapReq>();
  auto area = std::make_shared<Message::TileAreaReq>();
  area->areaID = 2;
  area->xPos = 5;
  area->yPos = 15;
  auto event = std::make_shared<Message::MapTileAreaReq>();
  event->id = 9;
  auto portal = std::make_shared<Message::PortalReq>();
  portal->id = 1;
  portal->mapid = 1LL << 33;
  portal->myround = 4;
  portal->otherround = 3;
  // The eleven values run from 10 to 20 in the order of the line, so two swapped fields would show
  // up as two numbers out of sequence.
  int v = 10;
  for (std::int32_t* field :
       {&portal->atk, &portal->def, &portal->maxhp, &portal->FireAttack, &portal->ThunderAttack,
        &portal->PoisonAttack, &portal->IceAttack, &portal->FireDefense, &portal->ThunderDefense,
        &portal->PoisonDefense, &portal->IceDefense})
    *field = v++;
  auto mob = std::make_shared<Message::KillMobReq>();
  mob->configId = 3;
  mob->hashID = 805339153;
  mob->oldHashID = 9000000001LL;
  auto npc = std::make_shared<Message::KillNpcReq>();
  npc->configId = 2;
  npc->hashID = 7;
  npc->oldHashID = 8;
  auto wall = std::make_shared<Message::ResourcesKillReq>();
  wall->configid = 4;
  wall->hashid = 5;
  auto skill = std::make_shared<Message::LiveSkillReq>();
  skill->configid = 6;
  skill->hashid = 7;
  skill->treasureid = 8;
  auto use = std::make_shared<Message::UseCombatItemReq>();
  use->id = 123456789012LL;
  use->xpos = 1;
  use->ypos = 2;
  auto dream = std::make_shared<Message::DreamLandUseItemReq>();
  dream->config = 4001;
  dream->xpos = 3;
  dream->ypos = 4;
  auto hurt = std::make_shared<Message::AttackHurtReq>();
  hurt->type = 1;
  hurt->hp = 55;
  auto die = std::make_shared<Message::ParterDieReq>();
  die->id = 501;
  auto mp = std::make_shared<Message::HurtMpReq>();
  mp->petid = 501;
  mp->mp = 7;
  auto query = std::make_shared<Message::QueryEndlessReq>();
  query->townNumber = 2;
  auto endless = std::make_shared<Message::EndlessEnterReq>();
  endless->townNumber = 2;
  auto dreamEnter = std::make_shared<Message::DreamLandEnterReq>();
  dreamEnter->townNumber = 1;
  auto result = std::make_shared<Message::CombatResultReq>();
  result->result = 1;
  result->combatid = 2;
  result->gameEventID = 3;
  result->killCount = 4;
  result->sumSubHp = 5;
  auto reward = std::make_shared<Message::CombatRewardReq>();
  reward->combatid = 6;
  // The same pairs serve two tests: one compares Serialize directly, the other sends the requests
  // through the connection and compares what the server read.
  return {
      {enter, "cEnterMap Dungeon1 3 -4 1 21 1099511627776 77"},
      {unnamed, "cEnterMap 0 0 0 0 0 0 0"},
      {area, "cTileArea 2 5 15"},
      {event, "cMapTileArea 9"},
      {portal, "cPortal 1 8589934592 4 3 10 11 12 13 14 15 16 17 18 19 20"},
      {mob, "cKillMob 3 805339153 9000000001"},
      {npc, "cKillNpc 2 7 8"},
      {wall, "cResourcesKill 4 5"},
      {skill, "cLiveSkill 6 7 8"},
      {std::make_shared<Message::CancelAotoDiaoYuReq>(), "cCancelAotoDiaoYu"},
      {use, "cUseCombatItem 123456789012 1 2"},
      {dream, "cDreamLandUseItem 4001 3 4"},
      {hurt, "cAttackHurt 1 55"},
      {die, "cParterDie 501"},
      {mp, "cAbilityHurtMp 501 7"},
      {query, "cQueryEndless 2"},
      {endless, "cEndlessEnter 2"},
      {std::make_shared<Message::EndlessBackReq>(), "cEndlessBack"},
      {dreamEnter, "cDreamLandEnter 1"},
      {result, "cCombatResult 1 2 3 4 5"},
      {reward, "cCombatReward 6"},
      {std::make_shared<Message::ItemPickQueryReq>(), "cItemPickQuery"},
  };
}

TEST(MapRequestTest, EveryRequestSerialisesItsFieldsInWireOrder) {
  for (const auto& [request, line] : MapRequests()) EXPECT_EQ(request->Serialize(), line);
}

// A live team with a hero partner, the world state, a fixture map and a game connection to a
// loopback server that records every request.
class MapMessagesTest : public MapManagerTest {
 protected:
  void SetUp() override {
    // The tests rely on these two rows: id 2 in an sEnterMap line leads to Dungeon1, and Scene1 is
    // the town whose entry depends on the team's name.
    MapData town, dungeon;
    town.id = 1;
    town.scene = "Scene1";
    town.mapType = static_cast<std::int32_t>(MapType::town);
    dungeon.id = 2;
    dungeon.scene = "Dungeon1";
    Load<MapTable>({town, dungeon});
    GameUtils::Init();
    // Item 4001 has a row, while 777, used further down, has none.
    BagItemData bomb;
    bomb.id = 4001;
    Load<BagItemTable>({bomb});
    ModelData model;
    model.id = 1;
    model.modelType = ModelType::sprit2D;
    model.resourcesID = 1;
    Load<ModelTable>({model});
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 100}})});
    Load<PartnerTable>({Partner(5, 1, 1)});
    team->AddPartner(Msg(501, 5, 1));
    team->SetPartnerID(5);
    // A town entry for a team without a name is put off until a name is given, so the team gets
    // one here and the test of that case clears it again.
    team->set_name("Ayla");
    MsgManager::Instance().InitMsg();
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
    // The connection is made over several updates. If it fails, this fatal check in SetUp keeps
    // the test body from running against a dead connection.
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::Instance().Connected(); }));
  }
  // Tests the condition first, then runs one engine frame and one network update per pass. The
  // limit is 10 s of wall-clock time, not game time, so a condition that never holds ends in false
  // instead of a hang.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Hands the line straight to the dispatcher without the socket, so its handler has run by the
  // time the next statement checks the result.
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // The requests read so far (after waiting for `count`), without their check values.
  std::vector<std::string> Sent(std::size_t count) {
    // A non-fatal check: if messages are missing, the lines that did arrive are still returned and
    // appear in the comparison.
    EXPECT_TRUE(server.WaitForMessages(count));
    std::vector<std::string> lines;
    for (const auto& m : server.messages()) {
      EXPECT_TRUE(m.checkOk) << m.line;
      std::string line = m.tag;
      // Joining the fields with single spaces rebuilds the form that Serialize produces, so the
      // results compare directly with literal lines.
      for (const auto& f : m.fields) line += " " + f;
      lines.push_back(line);
    }
    return lines;
  }
  // A synchronising request after the ones under test: everything before it has arrived.
  std::vector<std::string> SentUpTo() {
    Message::MapTileAreaReq marker;
    // No test here reports a map event with id -1, so the marker cannot be taken for a real
    // cMapTileArea.
    marker.id = -1;
    NetworkManager::Instance().SendMsgToServer(marker);
    const auto end = std::chrono::steady_clock::now() + 10s;
    for (;;) {
      auto all = server.messages();
      if (!all.empty() && all.back().tag == "cMapTileArea" &&
          all.back().fields == std::vector<std::string>{"-1"})
        break;
      if (std::chrono::steady_clock::now() > end) break;
      std::this_thread::sleep_for(1ms);
    }
    // Waits for no further messages, since the loop has done the waiting; Sent is used here for
    // its check of the check values and for the text form.
    std::vector<std::string> lines = Sent(0);
    // Takes off the marker at the end. A marker from an earlier call would stay in the middle of
    // the list, so a test should call SentUpTo once.
    if (!lines.empty()) lines.pop_back();
    return lines;
  }
  // One single frame of the given length, which moves the clock that the enter-map throttle reads.
  void AdvanceRealTime(double seconds) { world.Step(seconds); }

  // Constructed with the fixture, before SetUp runs, so its port is known when the client
  // connects.
  LoopbackGameServer server;
};

TEST_F(MapMessagesTest, EveryRequestGoesOutAsItsLine) {
  std::vector<std::string> want;
  for (const auto& [request, line] : MapRequests()) {
    NetworkManager::Instance().SendMsgToServer(*request);
    want.push_back(line);
  }
  // The comparison covers the order as well: the requests must arrive in the order in which they
  // were sent.
  EXPECT_EQ(SentUpTo(), want);
}

// InitMsg runs in the SetUp of each test, and a tag registered a second time would leave the error
// counted at the end.
TEST_F(MapMessagesTest, TheHandlersAreRegisteredOnce) {
  auto& mgr = Message::MsgMgr::Instance();
  for (const char* tag :
       {"sEndlessMobs", "sDreamLandMobs", "sEnterMap", "sLiveSkill", "sUseCombatItem", "sKillMob",
        "sTileArea", "sMapTileArea", "sQueryEndless", "sEndlessResult", "sCreateNpc",
        "sDreamLandItem", "sDelDreamlandItem"})
    EXPECT_TRUE(mgr.IsRegistered(tag)) << tag;
  EXPECT_EQ(log.Count(engine::LogType::Error, "Register Repeat Msg"), 0u);
}

TEST_F(MapMessagesTest, TheFirstEnterMapPassesAndLaterOnesKeepTwoSecondsApart) {
  auto& messages = MapMessages::Instance();
  // The clock has run for less than 2 s since the start: the first request still goes out.
  ASSERT_LT(engine::Time::realtimeSinceStartup(), 2.0f);
  // The time of the last send has to start out unset. If it started as zero, this request would
  // fall within the first 2 s and be dropped.
  messages.SendEnterMapReq("Dungeon1", 0, 0, true);
  AdvanceRealTime(1.5);
  messages.SendEnterMapReq("Dungeon1", 1, 1, false);  // dropped
  AdvanceRealTime(0.5);
  messages.SendEnterMapReq("Dungeon1", 2, 2, false);  // exactly 2 s later: dropped
  AdvanceRealTime(0.01);
  // Now 2.01 s after the first request. It passes because the two dropped requests did not renew
  // the stamp; had the one at 2.0 s done so, this one would come only 0.01 s later.
  messages.SendEnterMapReq("Dungeon1", 3, 3, false);
  Dispatch("sEnterMap 2 0 0 0 0 0 0 -1 0 0 7");
  messages.SendEnterMapReq("Dungeon1", 4, 4, false);  // the answer reopened the throttle
  const std::string tail = " " + std::to_string(MainGame::gameClientID());
  // After the scene and the position come the last argument as 1 or 0, the exploration value and
  // the save counter, both 0 here, and the client id.
  EXPECT_EQ(SentUpTo(), (std::vector<std::string>{"cEnterMap Dungeon1 0 0 1 0 0" + tail,
                                                  "cEnterMap Dungeon1 3 3 0 0 0" + tail,
                                                  "cEnterMap Dungeon1 4 4 0 0 0" + tail}));
}

// No server can answer a map entry without a scene name ("cEnterMap 0 ..."): the player would
// wait for an answer that never comes.
TEST_F(MapMessagesTest, AnEnterMapWithoutASceneNameIsNotSentAndShowsTheFailedEntry) {
  auto& messages = MapMessages::Instance();
  messages.SendEnterMapReq("", 0, 0, true);
  EXPECT_EQ(notice.notices, std::vector<std::int32_t>{Stage::kSceneFailedNotice});
  EXPECT_EQ(log.Count(engine::LogType::Error, "no scene name"), 1u);
  // Nothing went out and the throttle was not stamped: the next request passes at once.
  messages.SendEnterMapReq("Dungeon1", 0, 0, true);
  EXPECT_EQ(SentUpTo(), (std::vector<std::string>{"cEnterMap Dungeon1 0 0 1 0 0 " +
                                                  std::to_string(MainGame::gameClientID())}));
}

// An unanswered entry, a reconnection within 2 s: the new connection's entry was dropped
// without a word and the player stood on no map.
TEST_F(MapMessagesTest, ANewConnectionStartsWithTheEnterMapThrottleOpen) {
  auto& messages = MapMessages::Instance();
  messages.SendEnterMapReq("Dungeon1", 0, 0, true);
  AdvanceRealTime(0.5);
  messages.SendEnterMapReq("Dungeon1", 1, 1, true);  // the same connection: dropped
  // The first request must have been read before the connection is replaced, or it could be lost
  // with the old one and be missing from the expected lines.
  ASSERT_TRUE(server.WaitForMessages(1));
  NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
  // Connected() alone could still speak for the old connection, so the server must also have
  // counted a second one.
  ASSERT_TRUE(PumpUntil(
      [this] { return NetworkManager::Instance().Connected() && server.connectionCount() == 2; }));
  NetworkManager::Instance().InitSerialNum();
  AdvanceRealTime(0.5);
  // Apart from the frames of the pump, 1 s has passed since the first request, which is still
  // within its 2 s. So it is the new connection that lets this one through.
  messages.SendEnterMapReq("Dungeon1", 2, 2, true);
  AdvanceRealTime(0.5);
  // Half a second after the last send on the same connection: the reconnection cleared the stamp
  // once and did not switch the throttle off.
  messages.SendEnterMapReq("Dungeon1", 3, 3, true);  // dropped again
  const std::string tail = " 1 0 0 " + std::to_string(MainGame::gameClientID());
  EXPECT_EQ(SentUpTo(), (std::vector<std::string>{"cEnterMap Dungeon1 0 0" + tail,
                                                  "cEnterMap Dungeon1 2 2" + tail}));
}

// A request that holds the player's input until its answer: a missing or malformed answer held
// it for the rest of the connection. A forced operation of another kind that begins meanwhile
// (a map change) is not ended by the bound.
TEST_F(MapMessagesTest, AMapEventReportHoldsTheInputUntilItsAnswerOrTenSecondsAtMost) {
  struct Case {
    const char* name;
    const char* answer;  // nullptr: none comes
    bool heldAfterAnswer;
    // Says whether another hold begins, and is also the state expected after the time limit,
    // because such a hold outlasts it.
    bool otherHold;
    std::size_t gaveUp;
  };
  const Case cases[] = {
      {"no answer", nullptr, true, false, 1},
      {"a malformed answer", "sMapTileArea x", true, false, 1},
      {"its answer", "sMapTileArea 9", false, false, 0},
      {"another hold begins", nullptr, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the log so that the warnings are counted for this case alone.
    log.Clear();
    team->set_isForceOperation(false);
    MapMessages::Instance().SendMapTileAreaReq(9);
    EXPECT_TRUE(team->isForceOperation());
    if (c.answer) Dispatch(c.answer);
    // The flag is already true, yet setting it again counts as a new hold: the time limit of the
    // report no longer applies, and no warning is logged.
    if (c.otherHold) team->set_isForceOperation(true);
    EXPECT_EQ(team->isForceOperation(), c.heldAfterAnswer);
    // With the 10 s wait this is (10 - 0.5) * 10 = 95 frames of 0.1 s, so 9.5 s, just before the
    // limit. The ten frames after it lead to 10.5 s, past the limit.
    Step(static_cast<int>((TeamManager::kAnswerWait - 0.5f) * 10), 0.1);
    EXPECT_EQ(team->isForceOperation(), c.heldAfterAnswer);
    Step(10, 0.1);
    EXPECT_EQ(team->isForceOperation(), c.otherHold);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "cMapTileArea: no answer within 10 s"), c.gaveUp);
  }
}

TEST_F(MapMessagesTest, TheFirstTownWaitsForTheTeamsNameWithTheThrottleStamped) {
  team->set_name("");
  std::vector<std::function<void()>> asked;
  // Stands in for the question to the player: it keeps the send function so that the test can run
  // it later, as if the name had just been entered.
  MapMessages::askTeamName = [&](std::function<void()> send) { asked.push_back(std::move(send)); };
  Bind("Dungeon1");
  // The opened tiles give the exploration value 21 in the expected line.
  manager->OpenTile(3, 6);
  MapMessages::Instance().SendEnterMapReq("Scene1", 0, 0, false);
  ASSERT_EQ(asked.size(), 1u);
  // Dropped although nothing has gone out yet, because the throttle is stamped when the name is
  // asked for. Otherwise a second question would be waiting.
  MapMessages::Instance().SendEnterMapReq("Dungeon1", 0, 0, false);  // within the 2 s
  EXPECT_EQ(asked.size(), 1u);
  // Changed after the request was made. The 12 in the expected line shows that the counter is read
  // when the send runs, not when it was put off.
  data->mutableCurScene().set_hashindex(12);
  team->set_name("Ayla");
  // No time has passed since the stamp, so the delayed send must go out without passing the
  // throttle again.
  asked[0]();
  // The exploration value and save counter of the moment the send runs.
  EXPECT_EQ(SentUpTo(), (std::vector<std::string>{"cEnterMap Scene1 0 0 0 21 12 " +
                                                  std::to_string(MainGame::gameClientID())}));
}

TEST_F(MapMessagesTest, EnterMapReplacesTheServerSetsAndChangesTheStage) {
  // Old state that the answer must replace: the position count has to drop to 0 and area 5 has to
  // give way to areas 1 and 2.
  data->AddHashPos(1);
  data->AddTileArea(5);
  // After the map id, position and start flag come resources, NPCs, mobs, tile areas, map events,
  // items and the map instance. A resource packs two numbers: 805339153 * 10000 + 4 =
  // 8053391530004 is read back as hash 805339153 and config 4.
  Dispatch("sEnterMap 2 4 7 1 " + std::to_string(805339153LL * 10000 + 4) +
           " 11,12 13 1,2 9 4001,2;4002,1 8589934592");
  EXPECT_TRUE(data->HasResouce(805339153, 4));
  EXPECT_TRUE(data->HasNpc(12));
  EXPECT_TRUE(data->HasMob(13));
  EXPECT_EQ(data->hashPosCount(), 0u);
  EXPECT_EQ(data->tileAreaList(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(data->HasMapTileArea(9));
  EXPECT_EQ(data->GetMapItemCount(4001), 2);
  EXPECT_EQ(team->mapInstanceID, 8589934592LL);
  ASSERT_EQ(stage.changes.size(), 1u);
  EXPECT_EQ(stage.changes[0].first, "Dungeon1");
  EXPECT_EQ(stage.changes[0].second.x, 4);
  EXPECT_EQ(stage.changes[0].second.y, 7);
  EXPECT_TRUE(stage.changes[0].second.isGameSatrt);

  // Short and malformed lines change nothing; an unknown map changes the sets but no stage.
  for (const char* bad : {"sEnterMap 2 4 7 1 0 0 0 -1 0 0", "sEnterMap 2 4 x 1 0 0 0 -1 0 0 5"}) {
    Dispatch(bad);
    EXPECT_TRUE(data->HasNpc(12)) << bad;
    EXPECT_EQ(team->mapInstanceID, 8589934592LL) << bad;
  }
  Dispatch("sEnterMap 99 0 0 0 0 0 0 -1 0 0 3");
  // The sets were replaced before the map row was looked up, so NPC 12 is gone although the stage
  // stays as it was.
  EXPECT_FALSE(data->HasNpc(12));
  EXPECT_EQ(stage.changes.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "sEnterMap: no map row 99"), 1u);
}

TEST_F(MapMessagesTest, ACombatItemAnswerAlwaysGivesThePlayerBackAndCountsTheUse) {
  EventListener listener;
  std::vector<std::string> uses;
  listener.RegisterEvent(
      GeneratorType::UseItem,
      EventCallback::Bind(engine::NewDelegateToken(), [&](const EventArgs* a) {
        // The cast succeeds only for exactly these four parameter types, so a sender that changes
        // one of them gives null here.
        auto* args =
            dynamic_cast<const EventArgs4<std::int32_t, std::int32_t,
                                          std::shared_ptr<const BagItemData>, std::int32_t>*>(a);
        // A fatal check needs a function that returns void, which this lambda is. It leaves the
        // lambda, not the test.
        ASSERT_NE(args, nullptr);
        uses.push_back(std::to_string(args->param1) + "," + std::to_string(args->param2) + " " +
                       std::to_string(args->param3->id) + " " + std::to_string(args->param4));
      }));
  // Sets the hold that the answer must release, since no real item use comes before it here.
  team->set_isForceOperation(true);
  Dispatch("sUseCombatItem 4001 3 4 2");
  EXPECT_FALSE(team->isForceOperation());
  EXPECT_EQ(uses, std::vector<std::string>{"3,4 4001 2"});
  // An item without a row: no use event, but the player may act again.
  team->set_isForceOperation(true);
  Dispatch("sUseCombatItem 777 3 4 0");
  EXPECT_FALSE(team->isForceOperation());
  EXPECT_EQ(uses.size(), 1u);
  // Both answers count as one use of their item. The count does not depend on the item row, so 777
  // is counted even though it raised no event.
  EXPECT_EQ(data->GetMapItemCount(4001), 1);
  EXPECT_EQ(data->GetMapItemCount(777), 1);
}

TEST_F(MapMessagesTest, TheOtherAcknowledgementsReachTheWorldStateAndTheirSubscribers) {
  EventListener listener;
  int bagOps = 0;
  listener.RegisterEvent(
      GeneratorType::BagOpSuccess,
      EventCallback::Bind(engine::NewDelegateToken(), [&](const EventArgs*) { ++bagOps; }));
  Dispatch("sKillMob 1 2");
  EXPECT_EQ(bagOps, 1);

  std::vector<std::int32_t> skills, floors;
  Dispatch("sLiveSkill 4 5 0 1");  // nobody subscribed: nothing
  // Subscribed after the answer with hash 5, which is not delivered later: the list ends up with
  // hash 6 alone.
  MapMessages::Instance().actionLiveSkillAck.Add(
      [&](Message::LiveSkillAck& a) { skills.push_back(a.hashid); });
  MapMessages::Instance().actionQueryEndlessAck.Add(
      [&](Message::QueryEndlessAck& a) { floors.push_back(a.nowFloor); });
  Dispatch("sLiveSkill 4 6 0 1");
  Dispatch("sQueryEndless 9 3 0 0 3600");
  EXPECT_EQ(skills, std::vector<std::int32_t>{6});
  EXPECT_EQ(floors, std::vector<std::int32_t>{3});

  team->set_isForceOperation(true);
  Dispatch("sMapTileArea 9");
  EXPECT_TRUE(data->HasMapTileArea(9));
  EXPECT_FALSE(team->isForceOperation());
  // Pairs are split by semicolons and their two numbers by a comma, so this gives {1, 2} and {3,
  // 1}.
  Dispatch("sEndlessMobs 1,2;3,1");
  EXPECT_EQ(data->GetCreateMob(), (std::vector<CreateMobData>{{1, 2}, {3, 1}}));
  // Here a vertical bar parts the two NPC records and ampersands part the fields within one.
  Dispatch("sCreateNpc 5&1&3&0&0&0&0|6&1&3&0&0&0&0");
  EXPECT_EQ(data->GetCreateNpcInfo().size(), 2u);
  Dispatch("sDreamLandMobs 100 1,9001");
  EXPECT_EQ(data->dreamLandDataID, 100);
  EXPECT_EQ(data->GetDreamLandMob().at(0).size(), 1u);

  auto partner = team->GetPartner(501);
  ASSERT_NE(partner, nullptr);
  // Brings the formation up to date before the result arrives, which leaves the partner, whose
  // maximum is 100, with 1 hit point.
  team->UpdateFormation();
  Dispatch("sEndlessResult 3");
  EXPECT_EQ(partner->hp(), 1);
}

TEST_F(MapMessagesTest, TheHerosStepsTriggerAreasUntilTheServerRecordsThem) {
  // Laid as a record without an object at the start, so an object at (6, 9) later on can only come
  // from the opened area.
  Lay(SceneObjType::Floor, 6, 9, 1, kWater, 0, false);
  for (int y = 5; y <= 9; ++y) Lay(SceneObjType::Floor, 5, y, 1, kFloor);
  TileArea area;
  area.id = 3;
  // The trigger is a key without a layer, while the opened cell carries layer 1, the same two
  // forms that the export writes.
  area.triggerArea = {GM::GetPoint(5, 7)};
  area.openArea = {GM::GetPoint(1, 6, 9)};
  table->tileAreas = {area};
  table->startX = 5;
  table->startY = 5;
  Bind("Dungeon1");
  SceneObj* hero = manager->CreatePlayer(0, 0, false);
  ASSERT_NE(hero, nullptr);
  manager->StartScene(false);
  auto walk = [&](int x, int y) { hero->SetPosition(map->CoordinateToPostion(x, y)); };
  // Held before the walk to show that reaching the trigger releases the input.
  team->set_isForceOperation(true);
  walk(5, 6);
  walk(5, 7);  // the trigger: applied and reported
  EXPECT_TRUE(manager->GetSceneObj(1, 6, 9));
  EXPECT_FALSE(team->isForceOperation());
  // Leaving the cell first makes the next step onto (5, 7) a new arrival.
  walk(5, 6);
  walk(5, 7);  // not recorded yet: reported again (the cell is open, nothing new is made)
  Dispatch("sTileArea 3 5 7");
  EXPECT_EQ(data->tileAreaList(), std::vector<std::int32_t>{3});
  walk(5, 6);
  walk(5, 7);                   // recorded: nothing
  Dispatch("sTileArea 3 5 7");  // a second answer changes nothing
  // Three arrivals at the trigger, two reports: the third came after the server's answer had
  // recorded area 3.
  EXPECT_EQ(SentUpTo(), (std::vector<std::string>{"cTileArea 3 5 7", "cTileArea 3 5 7"}));
  // Exploration follows the steps.
  EXPECT_TRUE(manager->openTiles().contains(GM::GetPoint(5, 12)));

  // The answer for an area the hero did not reach applies it around the hero's cell.
  TileArea far;
  // This area has no trigger cells, so no step of the hero can apply it and the server's answer
  // has to.
  far.id = 4;
  far.openArea = {GM::GetPoint(1, 6, 9)};
  table->tileAreas.push_back(far);
  // The table has changed since Bind, so Init runs again before the answer refers to area 4.
  table->Init();
  // Empties the cell that area 3 had opened, so that an object found there afterwards proves that
  // area 4 was applied.
  manager->RemoveSceneObjByData(manager->GetSceneObj(1, 6, 9), true, true);
  Dispatch("sTileArea 4 0 0");
  EXPECT_TRUE(manager->GetSceneObj(1, 6, 9));
  // Without a map an answer only records the area.
  TileMapManager::SetCurrent(nullptr);
  Dispatch("sTileArea 8 0 0");
  EXPECT_TRUE(data->HasTileArea(8));
}

TEST_F(MapMessagesTest, FinishedMapEventsAreReportedOnceEachInOrder) {
  MapTileAreaConditionData kill, none;
  kill.id = 40;
  kill.type = static_cast<std::int32_t>(MapTileAreaType::mobDie);
  kill.pos = "5,5";
  kill.countParam = 1;
  // Both conditions ask for one mob death at (5, 5) and differ only in their id, so a single death
  // finishes both events.
  none = kill;
  none.id = 41;
  Load<MapTileAreaConditionTable>({kill, none});
  MapTileAreaData first, second;
  first.id = 7;
  first.conditions = "40";
  second.id = 8;
  second.conditions = "41";
  Load<MapTileAreaTable>({first, second});
  MapData dungeon;
  dungeon.id = 2;
  dungeon.scene = "Dungeon1";
  // This row replaces the maps loaded in SetUp, and its list "7,8" gives the order in which the
  // reports are expected.
  dungeon.tileAreas = "7,8";
  Load<MapTable>({dungeon});
  // Set before StartScene, which takes the events to watch from the map row of the current scene.
  team->nowSceneName = "Dungeon1";
  data->StartScene();
  data->OnUpdateEvent(MapTileAreaType::mobDie, 5, 5, 1);
  // Finished events leave the list at once, without waiting for the server, so the second death
  // finds nothing to finish. The input hold of the first report does not stop the second one
  // either.
  EXPECT_TRUE(data->mapTileAreaInfos().empty());
  EXPECT_TRUE(team->isForceOperation());
  data->OnUpdateEvent(MapTileAreaType::mobDie, 5, 5, 1);
  EXPECT_EQ(SentUpTo(), (std::vector<std::string>{"cMapTileArea 7", "cMapTileArea 8"}));
}

// The start of the local world state reads the saved current scene through the local save.
class StartLocalDataTest : public SaveTest {};

TEST_F(StartLocalDataTest, TheSavedSceneOrTheLastTownIsAskedFor) {
  LoopbackGameServer server;
  NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!NetworkManager::Instance().Connected() && std::chrono::steady_clock::now() < end) {
    world->Step();
    NetworkManager::Instance().Update();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(NetworkManager::Instance().Connected());
  TeamManager team;
  team.Init();
  // The fallback while no scene is saved: this town is asked for, with the team's save id 40 as
  // the counter.
  team.lastTownScene = "Scene2";
  team.localSaveID = 40;
  team.set_name("Ayla");
  {
    SceneDataManager data;
    data.Init();
    data.StartLocalData();
    EXPECT_EQ(data.curScene().scenename(), "Scene2");
    EXPECT_EQ(data.curScene().hashindex(), 40);
    // A saved scene with a partner the team no longer has.
    NFMsg::CurScene saved = Scene(41, "Dungeon1");
    // Partner 999 is unknown to the team. It is mentioned in the log, and the saved scene is still
    // asked for.
    saved.add_partners()->set_id(999);
    GameDataBase::ProtobufSave("SceneDataManager", saved, true);
    ASSERT_TRUE(GameDataBase::EndProtobuf());
    // The second start follows within 2 s of the first. Without this reset the throttle would drop
    // its request and the server would never read two.
    MapMessages::Instance().mLastSendEnterMapTime.reset();
    data.StartLocalData();
    EXPECT_EQ(data.curScene().scenename(), "Dungeon1");
  }
  EXPECT_TRUE(log.Mentions("have other parter id = 999"));
  ASSERT_TRUE(server.WaitForMessages(2));
  std::vector<std::string> lines;
  for (const auto& m : server.messages()) {
    std::string line = m.tag;
    for (const auto& f : m.fields) line += " " + f;
    lines.push_back(line);
  }
  const std::string device = " " + std::to_string(MainGame::gameClientID());
  // The fallback town is entered at 0 0 with counter 40, the saved scene at its stored position 3
  // -4 with counter 41. The 1 marks both as the start of the game.
  EXPECT_EQ(lines, (std::vector<std::string>{"cEnterMap Scene2 0 0 1 0 40" + device,
                                             "cEnterMap Dungeon1 3 -4 1 0 41" + device}));
}

TEST_F(StartLocalDataTest, PartnersHitPointsRideTheSceneRecordBackToTheKnownPartners) {
  // One partner row with a maximum of 500 hit points, in every run.
  auto tables = [] {
    auto* loader = engine::GameObject::Create("root")->AddComponent<LoaderManager>();
    PropertyData life;
    life.id = 1;
    life.MaxHp = 500;
    auto properties = std::make_shared<PropertyTable>();
    properties->itemList = {life};
    loader->LoadIntConfig<PropertyTable>(properties, &PropertyData::id, LoaderManager::kInit);
    PartnerData row;
    row.id = 1;
    // Joins the partner row to the property row with id 1, from which a new partner gets its 500
    // hit points.
    row.propertyID = 1;
    auto partners = std::make_shared<PartnerTable>();
    partners->itemList = {row};
    loader->LoadIntConfig<PartnerTable>(partners, &PartnerData::id, LoaderManager::kInit);
  };
  auto partner = [](std::int64_t id) {
    MsgPartner m;
    m.id = id;
    m.configID = 1;
    return m;
  };
  tables();
  {
    // The inner block ends the first run's team and world state before Restart, so the record on
    // disk is what carries over.
    TeamManager team;
    team.Init();
    team.AddPartner(partner(11))->SetHp(40);
    // Partner 12 is saved too, even with 0 hit points, which is why the next run can miss it.
    team.AddPartner(partner(12))->SetHp(0);
    SceneDataManager data;
    data.Init();
    data.SaveCurScene();
    ASSERT_TRUE(GameDataBase::EndProtobuf());
  }
  // The next run knows partner 11 and a new one; 12 is gone.
  Restart();
  tables();
  TeamManager team;
  team.Init();
  auto kept = team.AddPartner(partner(11));
  auto fresh = team.AddPartner(partner(13));
  // Before the record is read partner 11 stands at its maximum, so the 40 found afterwards must
  // come from the save.
  ASSERT_EQ(kept->hp(), 500);
  SceneDataManager data;
  data.Init();
  data.StartLocalData();
  EXPECT_EQ(kept->hp(), 40);
  // Partner 13 is not in the record and keeps its 500.
  EXPECT_EQ(fresh->hp(), 500);
  EXPECT_TRUE(log.Mentions("have other parter id = 12"));
}

}  // namespace
}  // namespace varnos::testing
