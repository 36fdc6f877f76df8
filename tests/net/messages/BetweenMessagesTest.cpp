/*
 * Feeds server lines about hang-ups, mercenary contracts and brave tasks to MsgMgr::ProcessMsg and
 * checks the team state, notices and events they leave behind. The fixture first loads small
 * tables, builds a team with one partner and registers the handlers, so a dispatched line takes
 * the whole path from text to handler. Requests are checked in the other direction, as serialised
 * text and, for the hang-up list, as what a loopback server receives.
 */
#include "net/messages/BetweenMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/events/EventGenerator.h"
#include "core/events/EventListener.h"
#include "data/team/HangUpInfo.h"
#include "data/team/PartnerInfo.h"
#include "net/messages/BraveTaskQueryReq.h"
#include "net/messages/BuyHungUpTimeReq.h"
#include "net/messages/MercenaryAwardReq.h"
#include "net/messages/MercenarySetReq.h"
#include "net/messages/ReleaseTaskReq.h"
#include "net/messages/TaskAuctionReq.h"
#include "net/messages/TaskRewardReq.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Prefs.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;

// A request is its tag followed by its fields, each after one blank; a request without fields is
// the bare tag.
TEST(BetweenReqTest, RequestsSerialiseInWireOrder) {
  EXPECT_EQ(Message::BuyHungUpTimeReq().Serialize(), "cBuyHungUpTime");
  EXPECT_EQ(Message::MercenarySetReq(1800, 3, "0,40;2,7;").Serialize(),
            "cMercenarySet 1800 3 0,40;2,7;");
  EXPECT_EQ(Message::MercenaryAwardReq(3).Serialize(), "cMercenaryAward 3");
  EXPECT_EQ(Message::BraveTaskQueryReq(1).Serialize(), "cBraveTaskQuery 1");
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: an id that passed through one would
  // come out as ...992.
  EXPECT_EQ(Message::TaskAuctionReq(9007199254740993).Serialize(), "cTaskAuction 9007199254740993");
  EXPECT_EQ(Message::TaskRewardReq(-4).Serialize(), "cTaskReward -4");
  EXPECT_EQ(Message::ReleaseTaskReq(40114).Serialize(), "cReleaseTask 40114");
}

// A live team with hang-up, item, brave-task and partner rows; the handlers registered.
class BetweenMessagesTest : public TeamTest {
 protected:
  // The rows decide what the tests can expect. Hang-up spots 5, 7, 9 and 11, item 1001, brave
  // tasks 21 and 22 and partner 40 exist; ids such as 12, 4040, 99 and 77 are used below precisely
  // because nothing stands behind them. Keep them free when adding rows.
  void SetUp() override {
    engine::Prefs::UseMemory();
    std::vector<HangUpData> spots;
    for (int id : {5, 7, 9, 11}) {
      HangUpData row;
      row.id = id;
      row.needLiveSkill = 1;
      row.itemID = 1001;
      spots.push_back(row);
    }
    Load<HangUpTable>(spots);
    BagItemData item;
    item.id = 1001;
    Load<BagItemTable>({item});
    BraveTaskData high, low;
    high.id = 21;
    high.quality = 4;
    high.nameLid = 900;
    low.id = 22;
    low.quality = 3;
    Load<BraveTaskTable>({high, low});
    texts.texts[900] = "Wolf bounty";
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 10}})});
    Load<PartnerTable>({Partner(1, 1)});
    NewTeam();
    team->AddPartner(Msg(40, 1));
    MsgManager::Instance().InitMsg();
  }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // Counts how often an event is raised while one line is dispatched. The handlers run inside
  // ProcessMsg, so the count is complete when Dispatch returns. The callback writes to a local
  // variable, so its registration must not outlast this call.
  int Fired(GeneratorType type, const std::string& line) {
    int fired = 0;
    EventListener listener;
    listener.RegisterEvent(
        type, EventCallback::Bind(engine::NewDelegateToken(), [&](const EventArgs*) { ++fired; }));
    Dispatch(line);
    return fired;
  }
};

// Each line against what the team state holds after it, and whether its update was raised.
TEST_F(BetweenMessagesTest, HangUpLinesReplaceTheRunningListAndKeepOnePendingResult) {
  int updates = 0;
  team->actionHangUpUpdate.Add([&] { ++updates; });
  struct Case {
    const char* line;
    std::vector<std::int32_t> running;
  } cases[] = {{"sHangUp 5 0 7", {5, 7}}, {"sHangUp 0 12 0", {}}, {"sHangUp 0 0 0", {}}};
  // Zeros are empty places and are skipped: "5 0 7" gives the two ids 5 and 7. The update is still
  // raised once for a line that leaves the list empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const int before = updates;
    Dispatch(c.line);
    EXPECT_EQ(updates, before + 1);
    std::vector<std::int32_t> ids;
    for (const auto& info : team->GetNowHangUpList()) ids.push_back(info->configID());
    // 12 has no row: it runs on the server, but has no record here.
    EXPECT_EQ(ids, c.running);
  }
  // The last case emptied the list, so the line with 12 is sent again. The id counts as running
  // although GetNowHangUpList has no record for it.
  Dispatch("sHangUp 0 12 0");
  EXPECT_TRUE(team->IsNowHangUp(12));

  // A result: the incomplete entry and the item without a row are left out.
  EXPECT_EQ(Fired(GeneratorType::HangUpGet, "sHungUpGet 600 1001,2;1002;4040,1"), 1);
  // Of the three entries only "1001,2" has both an id and a count as well as an item row, so one
  // record with count 2 remains. The pointer is asserted because the next lines read through it.
  ASSERT_TRUE(team->msgHangUp);
  EXPECT_EQ(team->msgHangUp->time, 600);
  ASSERT_EQ(team->msgHangUp->list.size(), 1u);
  EXPECT_EQ(team->msgHangUp->list[0]->count(), 2);
  // "0" changes nothing and raises nothing, whatever its time.
  EXPECT_EQ(Fired(GeneratorType::HangUpGet, "sHungUpGet 999 0"), 0);
  ASSERT_TRUE(team->msgHangUp);
  EXPECT_EQ(team->msgHangUp->time, 600);
  // A piece that is not a number fails the line: the pending result stays.
  EXPECT_EQ(Fired(GeneratorType::HangUpGet, "sHungUpGet 5 x,1"), 0);
  EXPECT_EQ(team->msgHangUp->time, 600);
  EXPECT_FALSE(log.errors().empty());
}

// A list line holds contracts split by '|', with five fields split by '*'. The first is the
// contract's id, the fourth its end time and the fifth its partners as slot and partner id:
// "0,40;2,77" puts partner 40 in slot 0 and 77 in slot 2.
TEST_F(BetweenMessagesTest, MercenaryLinesReplaceTheContracts) {
  std::vector<MercenaryInfo*> refreshed;
  team->actionMercenaryRefresh.Add([&](MercenaryInfo* info) { refreshed.push_back(info); });
  Dispatch("sMercenaryQuery 3*1*3600*2000000000*0,40;2,77|4*0*0*0*0");
  // A whole list raises the refresh once, with null, and not once for each contract. Listeners
  // therefore have to accept a null pointer.
  ASSERT_EQ(refreshed, std::vector<MercenaryInfo*>{nullptr});
  auto three = team->GetMercenary(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->endTime, 2000000000);
  // Partner 77 left the team: the slot stays empty and counts for nothing.
  EXPECT_EQ(three->partners().size(), 2u);
  EXPECT_EQ(three->GetPartnerCount(), 1);
  EXPECT_EQ(three->MercenaryToString(), "0,40;");
  ASSERT_NE(team->GetMercenary(4), nullptr);

  // A single contract is replaced on its own: the refresh carries that contract, and contract 3
  // must still be the very same object as before.
  Dispatch("sMercenarySet 4*1*60*100*0,40");
  ASSERT_EQ(refreshed.size(), 2u);
  EXPECT_EQ(refreshed[1], team->GetMercenary(4).get());
  EXPECT_EQ(team->GetMercenary(3), three);

  // A bad record fails the whole list: nothing is forgotten.
  Dispatch("sMercenaryQuery 3*1*3600*100*0|5*x*0*0*0");
  // Record 3 reads well and only the x in record 5 is bad, yet no refresh is raised. The line has
  // to be parsed completely before the old contracts are dropped.
  EXPECT_EQ(refreshed.size(), 2u);
  EXPECT_NE(team->GetMercenary(3), nullptr);
  Dispatch("sMercenaryQuery 0");
  // "0" is a readable, empty list, so unlike the bad line it does forget both contracts and raises
  // the refresh.
  EXPECT_EQ(team->GetMercenary(3), nullptr);
  EXPECT_EQ(team->GetMercenary(4), nullptr);
  EXPECT_EQ(refreshed.back(), nullptr);
}

// The first field of sBraveTaskQuery picks the list: 0 fills the public board, 1 the player's own
// tasks. The board keeps entry 3 even though its task 99 has no row.
TEST_F(BetweenMessagesTest, BraveTaskLinesFillBothListsAndTheAnswersShowTheirNotices) {
  int refreshes = 0;
  team->actionBraveTaskRefresh.Add([&] { ++refreshes; });
  Dispatch("sBraveTaskQuery 0 1,21,Ann,0|2,22,Bob,3|3,99,Cid,0");
  EXPECT_EQ(team->GetMsgBraveTaskList(BraveTaskPubBtnType::all).size(), 3u);
  Dispatch("sBraveTaskQuery 1 8,22,0,100,0,50,Ann|9,21,1,100,0,50,Bob");
  ASSERT_EQ(team->GetMyBraveTaskInfos(BraveMyTaskBtnType::all).size(), 2u);
  EXPECT_EQ(refreshes, 2);

  // The cases build on one another and must stay in this order: the board starts with three
  // entries, the first two answers take one away each, and the last two leave the remaining one
  // alone.
  struct Case {
    const char* line;
    std::vector<std::int32_t> notices;
    std::size_t boardLeft;
  } cases[] = {{"sBraveTaskAuction 1 21 0", {109}, 2},
               {"sBraveTaskAuction 2 22 1", {107}, 1},
               {"sBraveTaskAuction 3 99 0", {}, 1},  // no row: no notice, not removed
               {"sBraveTaskAuction 3 99 5", {}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Cleared for each case, so that a notice of the case before cannot be taken for this one's.
    notice.notices.clear();
    Dispatch(c.line);
    EXPECT_EQ(notice.notices, c.notices);
    EXPECT_EQ(team->GetMsgBraveTaskList(BraveTaskPubBtnType::all).size(), c.boardLeft);
  }
  // The reward line names the entry, not the task: entry 8 goes and entry 9 stays. The two "0"
  // lists after it then empty both sides.
  Dispatch("sBraveTaskReward 8 0");
  EXPECT_EQ(team->GetMyBraveTaskInfos(BraveMyTaskBtnType::all).size(), 1u);
  Dispatch("sBraveTaskQuery 0 0");
  Dispatch("sBraveTaskQuery 1 0");
  EXPECT_TRUE(team->GetMsgBraveTaskList(BraveTaskPubBtnType::all).empty());
  EXPECT_TRUE(team->GetMyBraveTaskInfos(BraveMyTaskBtnType::all).empty());

  notice.notices.clear();
  EXPECT_EQ(Fired(GeneratorType::AcceptBraveTask, "sAcceptBraveTask 21"), 1);
  EXPECT_EQ(Fired(GeneratorType::AcceptBraveTask, "sAcceptBraveTask 99"), 1);
  // Both lines raised the event, but together they showed just one notice, as task 99 has no row.
  EXPECT_EQ(notice.notices, std::vector<std::int32_t>{112});
}

// The running list sent as three ids, through the real connection.
TEST_F(BetweenMessagesTest, SendHangUpListSendsTheFirstThreeIdsOrZeros) {
  LoopbackGameServer server;
  NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
  const auto end = std::chrono::steady_clock::now() + 10s;
  // The connection is made over several frames, so the world and the network manager are stepped
  // until it stands. The ten seconds keep a failed connection from hanging the test.
  while (!NetworkManager::Instance().Connected() && std::chrono::steady_clock::now() < end) {
    world.Step();
    NetworkManager::Instance().Update();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(NetworkManager::Instance().Connected());
  std::vector<std::shared_ptr<HangUpInfo>> four;
  for (int id : {5, 7, 9, 11}) four.push_back(team->GetHangUpInfo(id));
  // The fourth id, 11, is dropped without an error, and missing ids are filled up with 0, so the
  // line has three fields in each case.
  BetweenMessages::SendHangUpList(four);
  BetweenMessages::SendHangUpList({four[1]});
  BetweenMessages::SendHangUpList({});
  // The server receives on its own time; reading its messages before all three have arrived would
  // make the result depend on chance.
  ASSERT_TRUE(server.WaitForMessages(3));
  std::vector<std::string> lines;
  for (const auto& m : server.messages()) {
    std::string line = m.tag;
    for (const auto& f : m.fields) line += " " + f;
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"cHangUp 5 7 9", "cHangUp 7 0 0", "cHangUp 0 0 0"}));
}

}  // namespace
}  // namespace varnos::testing
