#include "net/messages/LoginMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "core/GameTime.h"
#include "core/LoginState.h"
#include "core/MainGame.h"
#include "core/events/EventListener.h"
#include "data/tables/AbilityRows.h"
#include "data/team/PartnerInfo.h"
#include "net/messages/AccountReq.h"
#include "net/messages/AccountSucAck.h"
#include "net/messages/CommentReq.h"
#include "net/messages/CreateUserReq.h"
#include "net/messages/GMReq.h"
#include "net/messages/HeartAck.h"
#include "net/messages/HeartReq.h"
#include "net/messages/ILoginFlow.h"
#include "net/messages/LoadUserEndAck.h"
#include "net/messages/LoadUserReq.h"
#include "net/messages/TextAck.h"
#include "net/messages/UserAck.h"
#include "net/messages/UserAttrAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/MsgRedaction.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/sdk/IapSDK.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/LocalServer.h"
#include "tools/localserver/PlayerState.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;
using Message::MsgFieldError;

// The real user record of the stand-in server, with a few fields set.
std::string ServerUserLine() {
  // The line comes from the server's own UserLine and not from a text written here, so the tests
  // fail as soon as server and client disagree on the number or order of the fields.
  localserver::PlayerState player;
  player.userId = 12;
  player.Set("name", "Ayla");
  player.SetInt("gold", 250);
  player.Set("guides", "3,4");
  player.SetInt("wakuangLevel", 9);
  return player.UserLine();
}

// The text after a line's tag.
std::string Rest(const std::string& line) {
  // Deserialize takes the fields without the tag. A bare tag has no blank and gives an empty text.
  auto blank = line.find(' ');
  return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

TEST(LoginAckParseTest, FieldsParseFromRealLinesAndBadLinesFailWhole) {
  const std::string user = ServerUserLine();
  Message::UserAck ack;
  ack.Deserialize(Rest(user));
  EXPECT_EQ(ack.idAcconut, 12);
  EXPECT_EQ(ack.name, "Ayla");
  EXPECT_EQ(ack.gold, 250);
  EXPECT_EQ(ack.guides, "3,4");
  EXPECT_EQ(ack.wakuangLevel, 9);

  // One field short, a text in a number field: the line fails.
  std::string shortLine = Rest(user).substr(0, Rest(user).rfind(' '));
  Message::UserAck other;
  EXPECT_THROW(other.Deserialize(shortLine), MsgFieldError);
  // The short line still begins with a good id, 12. An id of 0 shows that the fields are not
  // stored one by one before the line is known to be whole.
  EXPECT_EQ(other.idAcconut, 0);  // nothing stored from the short line
  std::string wrong = Rest(user);
  // The blanks on both sides make the search hit the whole gold field and not digits inside a
  // longer number.
  wrong.replace(wrong.find(" 250 "), 5, " x50 ");
  EXPECT_THROW(other.Deserialize(wrong), MsgFieldError);

  struct Case {
    // The parser is held as a function so that acks of different types fit in one table.
    std::function<void(const std::string&)> parse;
    std::string text;
    bool ok;
  };
  Message::AccountSucAck suc;
  Message::LoadUserEndAck end;
  Message::HeartAck heart;
  Message::TextAck text;
  Message::UserAttrAck attr;
  // Each function refers to its ack instead of copying it, so the acks must outlive the table, and
  // what they hold can be checked after the loop.
  auto with = [](auto& a) { return [&a](const std::string& t) { a.Deserialize(t); }; };
  const Case cases[] = {
      {with(suc), "0", true},         {with(suc), "", false},
      {with(suc), "12x", false},      {with(end), "1700000000000 5 0", true},
      {with(end), "", false},         {with(end), "1 5", false},
      {with(heart), "  5", true},     {with(heart), "-1", false},
      {with(text), "5", true},        {with(text), "", false},
      {with(attr), "0 gold 7", true}, {with(attr), "0 gold", false},
  };
  for (const Case& c : cases) {
    if (c.ok) {
      EXPECT_NO_THROW(c.parse(c.text)) << c.text;
    } else {
      EXPECT_THROW(c.parse(c.text), MsgFieldError) << "'" << c.text << "'";
    }
  }
  // The good heart text ran before the bad one on the same ack, so 5 here also means that the
  // refused "-1" left the index alone. The blanks before the 5 were skipped.
  EXPECT_EQ(heart.idx, 5u);
  EXPECT_EQ(end.curMapID, 5);
  EXPECT_EQ(text.param, "");
}

TEST(LoginReqTest, RequestsSerialiseInWireOrder) {
  EXPECT_EQ(Message::AccountReq(77, "guest-1").Serialize(), "cLogin 77 guest-1");
  // An empty name goes out as "0". Fields are split by blanks, so an empty one would be lost and
  // the line would be a field short.
  EXPECT_EQ(Message::AccountReq(77, "").Serialize(), "cLogin 77 0");
  EXPECT_EQ(Message::CreateUserReq("guest-1").Serialize(), "cCreateUser guest-1 1");
  EXPECT_EQ(Message::LoadUserReq(12).Serialize(), "cLoadUser 12");
  // This is 2^64 - 1, the largest index; a signed conversion on the way would print -1.
  EXPECT_EQ(Message::HeartReq(18446744073709551615u).Serialize(), "cHeart 18446744073709551615");
  EXPECT_EQ(Message::CommentReq(Message::CommentReq::CommentType::sina).Serialize(), "cComment 3");
  EXPECT_EQ(Message::GMReq(4).Serialize(), "cGM 4");
}

TEST(LoginAckParseTest, GuideListsAndNoticeArguments) {
  // No list and an empty list are different answers: nullopt tells the caller to leave the
  // finished guides as they are. In a real list the pieces that are empty or not numbers are
  // dropped, so "3,x,,4" gives 3 and 4.
  EXPECT_EQ(LoginMessages::ParseGuides("0"), std::nullopt);
  EXPECT_EQ(LoginMessages::ParseGuides("3,x,,4"), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(LoginMessages::ParseNoticeArgs("a,,b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(LoginMessages::ParseNoticeArgs("").empty());
}

// Records what the login handlers ask of the flow instead of doing it. A test sets reconnect to
// choose the handlers' path, and EndReconnect switches it off, so the flag shows afterwards
// whether the handler ended the reconnection.
class FakeFlow : public ILoginFlow {
 public:
  bool reconnect = false;
  int starts = 0;
  int reconnectEnds = 0;
  std::vector<std::string> enterMaps;
  // One element for each call; nullopt inside it is a call that leaves the list alone, which
  // differs from no call.
  std::vector<std::optional<std::vector<std::int32_t>>> guides;
  bool isReconnect() const override { return reconnect; }
  void EndReconnect() override {
    reconnect = false;
    ++reconnectEnds;
  }
  void StartLocalData() override { ++starts; }
  void SendEnterMapReq(const std::string& scene, std::int32_t x, std::int32_t y,
                       bool start) override {
    // All four arguments go into one text, such as "Cave 0 0 start", so that a single comparison
    // covers them.
    enterMaps.push_back(scene + " " + std::to_string(x) + " " + std::to_string(y) +
                        (start ? " start" : ""));
  }
  void UpdateFinishGuide(std::optional<std::vector<std::int32_t>> list) override {
    guides.push_back(std::move(list));
  }
};

// The using-declaration keeps the base class's other ShowConfrimWindow overloads visible, which
// the override below would otherwise hide by name. The override adds to confirms and args
// together, so its notices can be matched with their arguments by position.
class ArgsNotice : public FakeNotice {
 public:
  using FakeNotice::ShowConfrimWindow;
  std::vector<std::vector<std::string>> args;
  int clears = 0;
  void ShowConfrimWindow(std::int32_t id, std::function<void()>, std::function<void()>,
                         const std::vector<std::string>& a) override {
    confirms.push_back(id);
    args.push_back(a);
  }
  void Clear() override { ++clears; }
};

// A live team state, the handlers registered, the purchase component on an object and a
// connection to a game server that records every request.
class LoginMessagesTest : public TeamTest {
 protected:
  // The lines in the tests depend on these rows: map 5 is "Scene1", map 6 is "Cave", and notice 5
  // is the only notice, which leaves 404 free as the unknown one. The fakes are members of the
  // fixture and are set before the handlers are registered.
  void SetUp() override {
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    IGameNotice::SetCurrent(&argsNotice);
    ILoginFlow::SetCurrent(&flow);
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 120}})});
    Load<PartnerTable>({Partner(1, 1), Partner(3, 1)});
    MapData town, cave;
    town.id = 5;
    town.scene = "Scene1";
    cave.id = 6;
    cave.scene = "Cave";
    Load<MapTable>({town, cave});
    GameNoticeData noticeRow;
    noticeRow.id = 5;
    Load<GameNoticeTable>({noticeRow});
    GameUtils::Init();
    NewTeam();
    iap = engine::GameObject::Create("sdk")->AddComponent<engine::IapSDK>();
    MsgManager::Instance().InitMsg();
  }

  // Waits until the connection stands, so a test can send at once. It returns nothing because
  // ASSERT_TRUE needs a void function; a failure leaves this helper but not the calling test.
  void Connect(int port) {
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, port);
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::Instance().Connected(); }));
  }
  // Frames until the condition holds (real time bounds the wait for the server).
  bool PumpUntil(const std::function<bool()>& done) {
    // The condition is looked at before the clock, so one that already holds returns true without
    // a frame. Each round steps both the world and the network manager, as replies are handled in
    // the latter's Update. After ten seconds the result is false, which callers have to assert.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  std::string Errors() const {
    std::string all;
    for (const std::string& e : log.errors()) all += e + "\n";
    return all;
  }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // Gives the received requests as plain lines and fails the test for one whose check value was
  // wrong. It reads only what has arrived so far, so WaitForMessages has to come first.
  std::vector<std::string> Requests(const LoopbackGameServer& server) {
    std::vector<std::string> lines;
    // Without the check values, which the server checked.
    for (const auto& m : server.messages()) {
      EXPECT_TRUE(m.checkOk) << m.line;
      std::string line = m.tag;
      for (const auto& f : m.fields) line += " " + f;
      lines.push_back(line);
    }
    return lines;
  }

  ArgsNotice argsNotice;
  FakeFlow flow;
  engine::IapSDK* iap = nullptr;
};

TEST_F(LoginMessagesTest, InitMsgRegistersTheLoginTagsOnceAndIgnoresTheRefusal) {
  auto& mgr = Message::MsgMgr::Instance();
  for (const char* tag : {"sAccountSuc", "sUser", "sUserAttr", "sCreateUser", "sLoadUserEnd",
                          "sText", "sHeart", "sTeamOver"})
    EXPECT_TRUE(mgr.IsRegistered(tag)) << tag;
  EXPECT_FALSE(mgr.IsRegistered("sAccountFail"));
  // SetUp has already registered the tags. The second call must not register them again, which
  // would log the repeat error.
  MsgManager::Instance().InitMsg();
  EXPECT_EQ(log.Count(engine::LogType::Error, "Register Repeat Msg"), 0u);
  // The steps run in the protocol's order.
  std::vector<int> orders;
  for (const auto& step : MsgManager::Registrations()) orders.push_back(step.order);
  // Steps with equal orders pass too; only a step that runs before one of lower order fails.
  EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
  // The tag has no handler, and that must not be reported as an error.
  Dispatch("sAccountFail");
  EXPECT_EQ(log.Count(engine::LogType::Error, ""), 0u);
}

TEST_F(LoginMessagesTest, TheLoginReplyAsksForTheUserOrCreatesOne) {
  LoopbackGameServer server;
  Connect(server.port());
  EXPECT_FALSE(LoginState::answered());
  MainGame::SetGameServerID("guest-1");
  int logins = 0;
  MsgManager::Instance().loginSuccess.Add([&] { ++logins; });

  // An id of 0 means the account has no user yet, so the answer is cCreateUser with the name
  // stored above. Any user id, from the login reply or from sCreateUser, is answered with
  // cLoadUser: 12 and 40 below.
  Dispatch("sAccountSuc 0");
  EXPECT_TRUE(LoginState::answered());
  Dispatch("sAccountSuc 12");
  EXPECT_EQ(team->id, 12);
  Dispatch("sCreateUser 40");
  EXPECT_EQ(team->id, 40);
  ASSERT_TRUE(server.WaitForMessages(3));
  EXPECT_EQ(Requests(server),
            (std::vector<std::string>{"cCreateUser guest-1 1", "cLoadUser 12", "cLoadUser 40"}));
  EXPECT_EQ(logins, 2);
  // A new connection is unanswered again.
  Connect(server.port());
  EXPECT_FALSE(LoginState::answered());
}

TEST_F(LoginMessagesTest, TheUserRecordReachesTheTeamInWireOrder) {
  std::vector<PropertyName> changes;
  // Keeps the order in which the properties change. Money has to come first and wakuang_level
  // last, so reordering the handler's updates breaks this test.
  team->actionPropertyChange.Add(
      [&](PropertyName n, std::int32_t, std::int32_t) { changes.push_back(n); });
  localserver::PlayerState player;
  player.userId = 9;
  player.SetInt("money", 3);
  player.SetInt("lastTownSceneID", 5);
  player.SetInt("headIcon", 2);
  player.SetInt("wakuangLevel", 4);
  Dispatch(player.UserLine());
  EXPECT_EQ(team->id, 9);
  EXPECT_FALSE(team->hasName());  // "0" is no name
  // The record carries the map's id, 5; the team keeps the scene name found in that map's row.
  EXPECT_EQ(team->lastTownScene, "Scene1");
  EXPECT_EQ(team->headIcon(), 2);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front(), PropertyName::money);
  EXPECT_EQ(changes.back(), PropertyName::wakuang_level);
  ASSERT_EQ(flow.guides.size(), 1u);
  EXPECT_EQ(flow.guides[0], std::nullopt);  // "0": the list stays as it is

  // A line one field short changes nothing.
  const std::string line = player.UserLine();
  // Swaps the first field for 1 and cuts off the last: the fields "9 a b c" would become "1 a b".
  // Had the handler applied the line, the team's id would now be 1.
  Dispatch("sUser 1 " + Rest(line).substr(Rest(line).find(' ') + 1,
                                          Rest(line).rfind(' ') - Rest(line).find(' ') - 1));
  EXPECT_EQ(team->id, 9);
  EXPECT_EQ(flow.guides.size(), 1u);
}

TEST_F(LoginMessagesTest, AttributeUpdatesByMemberName) {
  // After the leading 0 come the member's name and its value. The member decides how the value is
  // read: gold takes a number, name takes the text.
  Dispatch("sUserAttr 0 gold 77");
  EXPECT_EQ(team->gold(), 77);
  Dispatch("sUserAttr 0 name Brann");
  EXPECT_EQ(team->name(), "Brann");
  Dispatch("sUserAttr 0 Gold 5");  // exact names only
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the PropertyName = Gold"), 1u);
  EXPECT_EQ(team->gold(), 77);
}

TEST_F(LoginMessagesTest, TheFirstLoadEndStartsTheMapAndResendsPurchases) {
  // One purchase with a receipt and one without. At the load's end the first is sent for
  // verification again, while the second is marked as failed, as there is nothing to verify it
  // with.
  engine::IapSDK::AddPurchaseTransaction({"t1", "receipt", "", {}, 0});
  engine::IapSDK::AddPurchaseTransaction({"t2", "", "", {}, 0});
  std::vector<std::string> verified;
  engine::IapSDK::requstVerify = [&](const std::string& id, const std::string&) {
    verified.push_back(id);
  };
  Dispatch("sLoadUserEnd 1700000000000 5 0");
  // The line sets the game clock in milliseconds. Comparing whole seconds leaves up to 999 ms for
  // the time that passes between the dispatch and this check.
  EXPECT_EQ(GameTime::CurrentMilliTime() / 1000, 1700000000);
  EXPECT_EQ(flow.starts, 1);
  EXPECT_EQ(argsNotice.clears, 1);
  EXPECT_EQ(verified, std::vector<std::string>{"t1"});
  EXPECT_EQ(engine::IapSDK::GetPurchaseTransactions()[1].result,
            engine::IapSDK::VerifyPruchaseResult::fail);  // no receipt: never verifiable
  // A first load goes through StartLocalData; the request to enter a map belongs to a
  // reconnection.
  EXPECT_TRUE(flow.enterMaps.empty());
}

TEST_F(LoginMessagesTest, AReconnectionReentersTheMapOnlyWhenTheServerHoldsAnother) {
  const int self = MainGame::gameClientID();
  // Gives another client id in the range 1 to 9999: 12 becomes 13, and 9999 wraps round to 1.
  const int other = self % 9999 + 1;
  struct Case {
    std::int32_t curMap;
    int gameclient;
    std::vector<std::string> expected;
  };
  // The player stands in Scene1, which is map 5. With the same map and a client id of 0 or its
  // own, nothing is sent. Another client's id makes it enter again even on the same map, and map 6
  // does so because the scene differs.
  const Case cases[] = {
      {5, 0, {}},
      {5, self, {}},
      {5, other, {"Scene1 0 0 start"}},
      {6, 0, {"Cave 0 0 start"}},
  };
  team->nowSceneName = "Scene1";
  for (const Case& c : cases) {
    // The handler clears these flags, so they are set anew for each case; otherwise the later
    // cases would run as first loads and prove nothing.
    flow.reconnect = true;
    flow.enterMaps.clear();
    iap->isRequstBuyProduct = true;
    team->set_isForceOperation(true);
    EventListener bus;
    std::vector<bool> reconnects;
    bus.RegisterEvent(GeneratorType::Reconnect, EventCallback::Bind(1, [&](const EventArgs* a) {
                        auto* value = dynamic_cast<const EventArgs1<bool>*>(a);
                        // Arguments of another type are recorded as false, so the comparison below
                        // fails instead of passing over them.
                        reconnects.push_back(value && value->param1);
                      }));
    Dispatch("sLoadUserEnd 1 " + std::to_string(c.curMap) + " " + std::to_string(c.gameclient));
    EXPECT_EQ(flow.enterMaps, c.expected) << c.curMap << " " << c.gameclient;
    EXPECT_FALSE(flow.reconnect);
    EXPECT_FALSE(iap->isRequstBuyProduct);
    EXPECT_FALSE(team->isForceOperation());
    EXPECT_EQ(reconnects, std::vector<bool>{true});
    // The callback refers to reconnects, which is destroyed before bus at the end of the round.
    // Unregistering first keeps it from being called with a dead list.
    bus.UnRegisterAll();
  }
  EXPECT_EQ(flow.starts, 0);
}

TEST_F(LoginMessagesTest, HeartNoticeAndTeamOver) {
  Dispatch("sHeart 7");
  // The value kept is the acknowledged index plus one, so 7 gives 8.
  EXPECT_EQ(NetworkManager::Instance().ackHeartIndex, 8u);

  Dispatch("sText 5");
  Dispatch("sText 5 a,,b");
  Dispatch("sText 404 x");
  // The unknown id 404 shows no window and is only logged. A notice without arguments is shown
  // with an empty list.
  EXPECT_EQ(argsNotice.confirms, (std::vector<std::int32_t>{5, 5}));
  EXPECT_EQ(argsNotice.args, (std::vector<std::vector<std::string>>{{}, {"a", "b"}}));
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the GameNotice id = 404"), 1u);

  // The last argument places the partner: lead and second are in the formation, bench is not.
  // Defeat sets the formation to 1 hp, and the 40 given to bench shows that it was left alone.
  auto lead = team->AddPartner(Msg(10, 1, 1));
  auto second = team->AddPartner(Msg(30, 3, 1));
  auto bench = team->AddPartner(Msg(50, 3, 0));
  team->UpdateFormation();
  bench->SetHp(40);
  Dispatch("sTeamOver");
  EXPECT_EQ(lead->hp(), 1);
  EXPECT_EQ(second->hp(), 1);
  EXPECT_EQ(bench->hp(), 40);
}

TEST_F(LoginMessagesTest, TheLoginsAccountFieldsNeverReachTheLog) {
  LoopbackGameServer server;
  Connect(server.port());
  engine::testing::LogCapture logs;
  MainGame::SetGameServerID("guest-secret-name");
  NetworkManager::Instance().InitSerialNum();
  NetworkManager::Instance().SendMsgToServer(Message::AccountReq(987654321, "guest-secret-name"));
  Dispatch("sAccountSuc 0");  // sends "cCreateUser" with the name
  ASSERT_TRUE(server.WaitForMessages(2));
  // The server must still get the real values; only the logged copy of the line is masked.
  EXPECT_EQ(Requests(server)[0], "cLogin 987654321 guest-secret-name");
  std::string all;
  for (const auto& r : logs.records()) all += r.message + "\n";
  // This check gives the next two their worth: if the request were not logged at all, they would
  // pass without proving that anything was masked.
  EXPECT_NE(all.find("cLogin *** ***"), std::string::npos) << all;
  EXPECT_EQ(all.find("guest-secret-name"), std::string::npos) << all;
  EXPECT_EQ(all.find("987654321"), std::string::npos) << all;
}

// The stand-in game server answers the login road as the client expects: a new account gets
// its user created, and the load ends with the user's state applied.
TEST_F(LoginMessagesTest, TheLoginRoadAgainstTheStandInServer) {
  // Declared before the server, so the folder with its data is removed only after the server
  // object is gone.
  engine::testing::TempFolder folder;
  localserver::ServerOptions options;
  options.dataDir = folder.path().string();
  options.assetsDir = VARNOS_ASSETS_DIR;
  localserver::LocalServer local(options);
  std::string error;
  ASSERT_TRUE(local.Start(&error)) << error;
  // The account is put straight into the database. The login below has to use the same name, as
  // another one is refused.
  auto account = local.database().CreateAccount("guest-road", "hash");
  ASSERT_TRUE(account);
  // The stand-in gives a new player every partner row of the sample, the lead with the
  // abilities of its row and the others with their first one.
  Load<PartnerTable>({Partner(1, 1), Partner(2, 1), Partner(3, 1), Partner(4, 1)});
  std::vector<AbilityData> abilities;
  for (int id : {1, 2, 3}) {
    AbilityData row;
    row.id = id;
    row.abilityRankIDs = "1";
    abilities.push_back(row);
  }
  AbilityRankData rank;
  rank.id = 1;
  Load<AbilityTable>(abilities);
  Load<AbilityRankTable>({rank});
  // And its first main and branch tasks, listed with the load.
  TaskData mainTask, branchTask;
  mainTask.id = 1;
  branchTask.id = 5;
  Load<TaskTable>({mainTask, branchTask});

  Connect(local.gamePort());
  // The handler takes the name for cCreateUser from here and not from the login request, so both
  // must be set to the same account.
  MainGame::SetGameServerID("guest-road");
  NetworkManager::Instance().InitSerialNum();
  NetworkManager::Instance().SendMsgToServer(Message::AccountReq(*account, "guest-road"));
  // The rest of the exchange runs inside this wait: the user is created and loaded by the handlers
  // as the replies come in, and StartLocalData marks its end. If it stalls, the logged errors are
  // printed.
  ASSERT_TRUE(PumpUntil([&] { return flow.starts == 1; })) << Errors();
  EXPECT_TRUE(LoginState::answered());
  EXPECT_NE(team->id, 0);
  EXPECT_GT(team->gold(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error, ""), 0u) << Errors();

  // A refused login is ignored: nothing changes.
  const std::int64_t id = team->id;
  NetworkManager::Instance().InitSerialNum();
  NetworkManager::Instance().SendMsgToServer(Message::AccountReq(*account, "someone-else"));
  // A refusal leaves no trace to wait for, so a heartbeat is sent after it on the same connection.
  // Its answer, index 0 kept as 1, shows that the login before it has been dealt with, and only
  // then is an unchanged id worth checking.
  NetworkManager::Instance().SendMsgToServer(Message::HeartReq(0));
  ASSERT_TRUE(PumpUntil([] { return NetworkManager::Instance().ackHeartIndex == 1; }));
  EXPECT_EQ(team->id, id);
  local.Stop();
}

}  // namespace
}  // namespace varnos::testing
