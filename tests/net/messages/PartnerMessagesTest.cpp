/*
 * Feeds partner lines from the server through the dispatcher into a live team and checks what
 * changed, along with the text of the requests sent the other way. The fixture loads the tables,
 * creates the team and registers the handlers before a line goes in. A record's first field then
 * picks the partner held by the team and its second the partner table row. Handling is finished
 * when the dispatch returns, so the team, the log, the sounds and the events are checked right
 * after it.
 */
#include "net/messages/PartnerMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventGenerator.h"
#include "core/events/EventListener.h"
#include "data/team/PartnerInfo.h"
#include "net/messages/ChangePartnerReq.h"
#include "net/messages/FormationReq.h"
#include "net/messages/LoadPartnerAck.h"
#include "net/messages/PartnerAwakeReq.h"
#include "net/messages/PartnerQualityReq.h"
#include "net/messages/PartnerSleepReq.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "platform/base/Prefs.h"
#include "tests/data/TeamTestSupport.h"
#include "tools/localserver/PlayerState.h"

namespace varnos::testing {
namespace {

TEST(PartnerReqTest, RequestsSerialiseInWireOrder) {
  EXPECT_EQ(Message::ChangePartnerReq(3).Serialize(), "cChangePartner 3");
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the id would come out changed if
  // it passed through one. The bool goes out as 1 or 0.
  EXPECT_EQ(Message::FormationReq(9007199254740993, true).Serialize(),
            "cFormation 9007199254740993 1");
  EXPECT_EQ(Message::FormationReq(12, false).Serialize(), "cFormation 12 0");
  EXPECT_EQ(Message::PartnerSleepReq().Serialize(), "cPartnerSleep");
  EXPECT_EQ(Message::PartnerAwakeReq(5).Serialize(), "cPartnerAwake 5");
  EXPECT_EQ(Message::PartnerQualityReq(5).Serialize(), "cPartnerQuality 5");
}

// A live team state with the handlers registered; lines go straight to the dispatcher.
class PartnerMessagesTest : public TeamTest {
 protected:
  void SetUp() override {
    engine::Prefs::UseMemory();
    // The rest test relies on this 120 as the full hp of both partners.
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 120}})});
    Load<PartnerTable>({Partner(1, 1), Partner(2, 1)});
    NewTeam();
    MsgManager::Instance().InitMsg();
  }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
};

TEST_F(PartnerMessagesTest, TheServersPartnerListAndSinglePartnersMergeIntoTheTeam) {
  localserver::PlayerState player;
  // Id 31, table row 1, level 4; the seventh value, 1, puts the partner in the team.
  player.partners.push_back({31, 1, 4, 10, 0, 6, 1, 0, {}, ""});
  player.partners.push_back({32, 2, 2, 0, 0, 0, 0, 0, {}, ""});
  Dispatch(player.LoadLines(0)[1]);  // "sLoadPartner ..." of the stand-in server
  auto first = team->GetPartner(31);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->level(), 4);
  EXPECT_TRUE(first->isInTeam());
  ASSERT_NE(team->GetPartner(32), nullptr);

  // "0" changes nothing; a partner the next list leaves out stays known.
  Dispatch("sLoadPartner 0");
  // Only 31 is listed, now at level 5. The size stays 2 because the list is merged by id and does
  // not replace what the team holds.
  Dispatch("sLoadPartner 31&1&5&0&0&0&1&0&0&0");
  EXPECT_EQ(team->partners().size(), 2u);
  EXPECT_EQ(first->level(), 5);
  // "sPartner" updates in place, or adds.
  Dispatch("sPartner 31&1&6&0&0&0&1&0&0&0");
  // The same object must survive the update, so a pointer taken earlier, like first, sees level 6.
  EXPECT_EQ(team->GetPartner(31), first);
  EXPECT_EQ(first->level(), 6);
  // Id 33 uses table row 2, as 32 does: partners are told apart by id, not by row.
  Dispatch("sPartner 33&2&1&0&0&0&0&0&0&0");
  EXPECT_NE(team->GetPartner(33), nullptr);
}

TEST_F(PartnerMessagesTest, ABadRecordFailsTheWholeListAndAMissingRowSkipsOnlyItsPartner) {
  // The first record is sound, yet 31 is not added either, because the bad level "x" in the second
  // rejects the list as a whole.
  Dispatch("sLoadPartner 31&1&5&0&0&0&1&0&0&0|32&2&x&0&0&0&0&0&0&0");
  EXPECT_TRUE(team->partners().empty());
  EXPECT_FALSE(log.errors().empty());
  Dispatch("sLoadPartner 31&1&5&0&0&0&1&0&0&0|34&99&1&0&0&0&0&0&0&0");
  EXPECT_NE(team->GetPartner(31), nullptr);
  EXPECT_EQ(team->GetPartner(34), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the PartnerData id = 99"), 1u);
}

TEST_F(PartnerMessagesTest, AttributesNeedAKnownNameAndPartner) {
  Dispatch("sPartner 31&1&5&0&0&0&1&0&0&0");
  auto partner = team->GetPartner(31);
  ASSERT_NE(partner, nullptr);
  Dispatch("sPartnerAttr 31 mp 44");
  EXPECT_EQ(partner->mp(), 44);
  // The values 44, 45 and 46 differ, so a refused line that still wrote its number would show in
  // mp.
  Dispatch("sPartnerAttr 31 mana 45");
  Dispatch("sPartnerAttr 77 mp 46");
  EXPECT_EQ(partner->mp(), 44);
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the PropertyName = mana"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the partnerid = 77"), 1u);
}

TEST_F(PartnerMessagesTest, FormationRestAndLeadChangeAnswers) {
  Dispatch("sPartner 31&1&5&0&0&0&1&0&0&0");
  Dispatch("sPartner 32&2&5&0&0&0&1&0&0&0");
  int formations = 0;
  team->actionFormationChange.Add([&] { ++formations; });
  Dispatch("sFormation");
  EXPECT_EQ(formations, 1);

  // Lowering hp to 3 first means the 120 checked below can only come from the rest answer.
  for (const auto& [id, partner] : team->partners()) partner->SetHp(3);
  int slept = 0;
  EventListener listener;
  listener.RegisterEvent(
      GeneratorType::Sleep,
      EventCallback::Bind(engine::NewDelegateToken(), [&](const EventArgs*) { ++slept; }));
  Dispatch("sPartnerSleep");
  EXPECT_EQ(slept, 1);
  for (const auto& [id, partner] : team->partners()) EXPECT_EQ(partner->hp(), 120);
  EXPECT_EQ(sound.played, std::vector<std::string>{"hotelrest"});

  // Set beforehand, so that the false checked next is the work of the answer.
  team->set_isForceOperation(true);
  Dispatch("sChangePartner");
  EXPECT_FALSE(team->isForceOperation());
  // The callback holds a reference to the local formations, so it is removed before that variable
  // goes out of scope.
  team->actionFormationChange.Clear();
}

}  // namespace
}  // namespace varnos::testing
