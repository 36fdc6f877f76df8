/*
 * Runs the game server inside the test process and checks its answers with two kinds of client.
 * GameClient drives the client's network manager and dispatcher: a request goes out as a LineReq,
 * its answers come back through CaptureAck handlers into one growing list of lines, and Await
 * walks that list forward. RawClient writes lines with a hand-picked count, or bare bytes, for the
 * checks on counts, frames and dropped connections. Tests on the fixture start from a new world
 * with one registered account; a new player then logs in, creates a user and loads it, in that
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "LocalServerTestSupport.h"
#include "net/transport/CSNetMsgBaseReq.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/SCNetMsgBaseAck.h"
#include "net/transport/StrRevise.h"
#include "net/transport/TcpPipe.h"
#include "platform/io/TcpSocket.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/base/RunUntil.h"
#include "tools/localserver/PlayerState.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;

// A request with any tag and ready-made fields, so that tests can send malformed or unknown
// requests without a request class for each.
class LineReq : public Message::CSNetMsgBaseReq {
 public:
  LineReq(std::string name, std::string fields) : fields_(std::move(fields)) {
    SetTag(std::move(name));
  }
  // Without fields the tag goes alone, with no trailing blank: "cTeamOver", but "cHeart 7" when
  // the fields are "7".
  std::string Serialize() const override { return fields_.empty() ? tag : tag + " " + fields_; }

 private:
  std::string fields_;
};

// Lets a string literal be a template argument, as in Capture<"sUser">(). The array has to stay
// public, since only a type with public members can be used this way.
template <std::size_t N>
struct TagName {
  // Left implicit so that the literal converts in the template argument list. N counts the closing
  // null, 7 for "sHeart", so text can be used as a C string.
  constexpr TagName(const char (&t)[N]) { std::copy_n(t, N, text); }
  char text[N];
};

struct Received {
  std::string tag;
  std::vector<std::string> fields;
};

// An acknowledgement that keeps whatever fields its tag's line carried.
template <TagName T>
class CaptureAck : public Message::SCNetMsgBaseAck {
 public:
  // Each tag gives a class of its own, so the dispatcher is handed a separate acknowledgement type
  // for every registration.
  CaptureAck() { SetTag(T.text); }
  std::vector<std::string> parts;

 protected:
  void OnDeserialize(const std::vector<std::string>& p) override { parts = p; }
};

// The client's network manager and dispatcher against the stand-in game server.
class GameClient {
 public:
  // The handlers registered here capture this, so a client must stay where it was built. Only tags
  // registered here reach lines; a line with another tag leaves no trace in it.
  explicit GameClient(int port) : net(&dispatcher), port_(port) {
    Capture<"sAccountSuc">();
    Capture<"sAccountFail">();
    Capture<"sCreateUser">();
    Capture<"sUser">();
    Capture<"sLoadPartner">();
    Capture<"sLoadItem">();
    Capture<"sLoadEquip">();
    Capture<"sLoadCombin">();
    Capture<"sLoadQuickBar">();
    Capture<"sLoadGameEvent">();
    Capture<"sLoadChallenge">();
    Capture<"sLoadAchievement">();
    Capture<"sLoadHandbook">();
    Capture<"sLoadTitle">();
    Capture<"sLoadTechTree">();
    Capture<"sLoadUserEnd">();
    Capture<"sHeart">();
    Capture<"sTeamOver">();
    net.networkNotif.Add([this](NetworkType t) { events.push_back(t); });
  }

  // Meant for one call per client: events is not cleared, so a second call would return at once on
  // the old event.
  bool Connect() {
    net.ConncetToServer("127.0.0.1", port_);
    if (!Pump([&] { return !events.empty(); })) return false;
    return events.back() == NetworkType::ConnectSucceed;
  }
  // Runs net.Update() as the step between checks of done; false means the limit passed first.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    return engine::testing::RunUntil(
        done, [this] { net.Update(); }, limit);
  }
  void Send(const std::string& tag, const std::string& fields = {}) {
    net.SendMsgToServer(LineReq(tag, fields));
  }
  // The first line with the tag received from now on, waiting for it.
  std::optional<Received> Await(const std::string& tag, std::chrono::milliseconds limit = 10s) {
    auto found = [&] {
      // Starts at seen_, so a line that an earlier Await returned or passed over is not found
      // again.
      return std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(seen_), lines.end(),
                          [&](const Received& r) { return r.tag == tag; });
    };
    if (!Pump([&] { return found() != lines.end(); }, limit)) return std::nullopt;
    // Searched again because lines may have grown while pumping, which can invalidate an earlier
    // iterator.
    auto it = found();
    // Skips everything up to the match, not just the match. After waiting for "sLoadUserEnd" the
    // "sUser" line before it is out of reach of Await, and a test has to read it from lines.
    seen_ = static_cast<std::size_t>(it - lines.begin()) + 1;
    return *it;
  }
  // "cLogin" with the counter reset, as the login window sends it.
  std::optional<Received> Login(std::int64_t id, const std::string& name) {
    net.InitSerialNum();
    Send("cLogin", std::to_string(id) + " " + name);
    // A refused login yields nothing after the 3 s limit; its "sAccountFail" line remains in
    // lines.
    auto ok = Await("sAccountSuc", 3s);
    return ok;
  }

  // Declared before net, which is given its address: it is built first and destroyed last.
  Message::MsgMgr dispatcher;
  NetworkManager net;
  std::vector<NetworkType> events;
  std::vector<Received> lines;

 private:
  template <TagName T>
  void Capture() {
    dispatcher.RegisterMsgHandler<CaptureAck<T>>([this](CaptureAck<T>& a) {
      lines.push_back({T.text, a.parts});
    });
  }
  int port_;
  // An index rather than an iterator, so it stays valid as lines grows; nothing is removed from
  // lines.
  std::size_t seen_ = 0;
};

class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so tests may rely on account id 1 for
    // "player-1".
    ASSERT_TRUE(w.started);
    ASSERT_EQ(w.Register("player-1", "secret-1", 0), "1|0");
  }
  int port() const { return w.server.gamePort(); }

  ServerWorld w;
};

TEST_F(GameServerTest, NewPlayerLogsInCreatesAndLoadsTheSampleTeam) {
  LogCapture log;
  GameClient c(port());
  ASSERT_TRUE(c.Connect());
  auto suc = c.Login(1, "player-1");
  ASSERT_TRUE(suc);
  EXPECT_EQ(suc->fields, std::vector<std::string>{"0"});  // no user yet

  c.Send("cCreateUser", "player-1 1");
  auto created = c.Await("sCreateUser");
  ASSERT_TRUE(created);
  ASSERT_EQ(created->fields.size(), 1u);
  const std::string userId = created->fields[0];
  EXPECT_NE(userId, "0");

  c.Send("cLoadUser", userId);
  auto end = c.Await("sLoadUserEnd");
  ASSERT_TRUE(end);
  ASSERT_EQ(end->fields.size(), 3u);
  EXPECT_EQ(end->fields[1], "1");  // the sample town map
  EXPECT_GT(std::stoll(end->fields[0]), 1'600'000'000'000LL);

  std::map<std::string, std::vector<std::string>> byTag;
  std::vector<std::string> order;
  for (const Received& r : c.lines) {
    // A repeated tag overwrites its fields here, but order keeps every occurrence, so a duplicate
    // line still fails the comparison below.
    byTag[r.tag] = r.fields;
    order.push_back(r.tag);
  }
  // The user record first, the end last, every feature list in between.
  const std::vector<std::string> expected{
      "sAccountSuc",      "sCreateUser",   "sUser",         "sLoadPartner",   "sLoadItem",
      "sLoadEquip",       "sLoadCombin",   "sLoadQuickBar", "sLoadGameEvent", "sLoadChallenge",
      "sLoadAchievement", "sLoadHandbook", "sLoadTitle",    "sLoadTechTree",  "sLoadUserEnd"};
  // Counts registered tags only: 13 lines from "sUser" to "sLoadUserEnd", though the frame of the
  // same load holds 27.
  EXPECT_EQ(order, expected);
  const auto& user = byTag["sUser"];
  ASSERT_EQ(user.size(), 37u);
  auto field = [&](std::string_view name) {
    // Field 0 is the user id, so the attribute with index 0 sits at 1. The name must be a known
    // one, as the optional is dereferenced unchecked.
    return user[1 + *localserver::PlayerState::IndexOf(name)];
  };
  EXPECT_EQ(user[0], userId);
  EXPECT_EQ(field("partnerID"), "1");
  EXPECT_EQ(field("name"), "0");  // new players have no name: the client asks for one
  EXPECT_EQ(field("vp"), "50");   // the global parameters' full vitality
  EXPECT_EQ(field("lastTownSceneID"), "1");
  EXPECT_EQ(field("guides"), "0");
  // The lead partner has its row's abilities at level 1, numbered after its id; the other rows
  // wait outside the formation with their first ability.
  ASSERT_EQ(byTag["sLoadPartner"].size(), 1u);
  // One field without blanks: "|" parts the partners, "&" their values, ";" the abilities. An
  // ability's number is the partner's id times 100 plus a count: 101 and 102 for partner 1, 401
  // for partner 4.
  EXPECT_EQ(byTag["sLoadPartner"][0],
            "1&1&1&0&0&0&1&0&101,1,1;102,2,1&0|2&2&1&0&0&0&0&0&201,3,1&0|"
            "3&3&1&0&0&0&0&0&301,1,1&0|4&4&1&0&0&0&0&0&401,2,1&0");
  EXPECT_EQ(byTag["sLoadAchievement"], (std::vector<std::string>{"0", "0"}));
  // Every request was accepted and logged, the login's account name masked.
  EXPECT_FALSE(log.Contains("wrong check value"));
  EXPECT_TRUE(log.Contains("cLogin 1 *** "));
  EXPECT_FALSE(log.Contains("cLogin 1 player-1"));
}

TEST_F(GameServerTest, AReturningPlayerLoadsWhatWasStored) {
  {
    GameClient c(port());
    ASSERT_TRUE(c.Connect());
    ASSERT_TRUE(c.Login(1, "player-1"));
    c.Send("cCreateUser", "player-1 1");
    auto created = c.Await("sCreateUser");
    ASSERT_TRUE(created);
    c.Send("cLoadUser", created->fields[0]);
    ASSERT_TRUE(c.Await("sLoadUserEnd"));
    c.Send("cLocalSave", "42");
    // The save's result is not awaited. The heartbeat follows it on the same connection, and
    // waiting for its echo keeps the client from closing before the server has come that far.
    c.Send("cHeart", "7");
    auto heart = c.Await("sHeart");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->fields, std::vector<std::string>{"7"});
    c.Send("cTeamOver");
    EXPECT_TRUE(c.Await("sTeamOver"));
  }
  GameClient again(port());
  ASSERT_TRUE(again.Connect());
  auto suc = again.Login(1, "player-1");
  ASSERT_TRUE(suc);
  ASSERT_EQ(suc->fields.size(), 1u);
  EXPECT_NE(suc->fields[0], "0");
  again.Send("cLoadUser", suc->fields[0]);
  auto user = again.Await("sUser");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->fields[1 + *localserver::PlayerState::IndexOf("saveID")], "42");
  // A second creation keeps the one user.
  again.Send("cCreateUser", "player-1 1");
  auto created = again.Await("sCreateUser");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->fields, suc->fields);
}

TEST_F(GameServerTest, LoginsThatDoNotMatchAnAccountFail) {
  GameClient c(port());
  ASSERT_TRUE(c.Connect());
  struct Case {
    const char* what;
    std::string fields;
  };
  const Case cases[] = {
      {"another account's name", "1 player-2"},
      {"an unknown id", "9 player-1"},
      {"no name", "1"},
      {"an id that is no number", "one player-1"},
  };
  for (const Case& cs : cases) {
    c.net.InitSerialNum();
    c.Send("cLogin", cs.fields);
    // Each case needs a fresh answer, since Await has already moved past the previous
    // "sAccountFail".
    EXPECT_TRUE(c.Await("sAccountFail")) << cs.what;
  }
  // Nothing of a user before a login that held.
  c.Send("cCreateUser", "player-1 1");
  c.Send("cLoadUser", "1");
  // Sent last as a marker: once it is answered, replies to the two requests before it would
  // already be in lines.
  c.Send("cHeart", "3");
  ASSERT_TRUE(c.Await("sHeart"));
  EXPECT_TRUE(std::none_of(c.lines.begin(), c.lines.end(), [](const Received& r) {
    return r.tag == "sCreateUser" || r.tag == "sUser";
  }));
  EXPECT_EQ(w.server.database().UserOf(1), 0);
}

TEST_F(GameServerTest, BadRequestsAreLoggedAndLeftUnanswered) {
  LogCapture log;
  RawClient raw(port());
  ASSERT_TRUE(raw.socket);
  // The count runs over every request of the connection, answered or not.
  ASSERT_TRUE(raw.SendLine("cLogin 1 player-1", 0));
  auto login = raw.ReadFrame();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->first, std::vector<std::string>{"sAccountSuc 0"});
  ASSERT_TRUE(raw.SendLine("cHeart 5", 7));  // a wrong count: a wrong check value
  ASSERT_TRUE(raw.SendLine("cMystery 1 2", 2));
  ASSERT_TRUE(raw.SendLine("cLoadUser 99", 3));  // not this account's user
  const std::vector<std::uint8_t> cutShort{'c', 'H', 'e', 'a', 'r', 't', 2};
  ASSERT_TRUE(raw.SendFrame(cutShort));
  ASSERT_TRUE(raw.SendFrame(StrRevise::Encode("cHeart")));  // no check value
  // The dropped request took place 1 despite its count of 7, the next two took 2 and 3, and the
  // two bad frames took none, which leaves 4.
  ASSERT_TRUE(raw.SendLine("cHeart 6", 4));  // frames without a request are not counted
  auto heart = raw.ReadFrame();
  ASSERT_TRUE(heart);
  // This is the first frame after the login's, so an answer to any of the five bad sends would
  // show up here instead.
  EXPECT_EQ(heart->first, std::vector<std::string>{"sHeart 6"});
  EXPECT_TRUE(log.WaitFor("cHeart 5 "));
  EXPECT_TRUE(log.Contains("wrong check value, dropped"));
  EXPECT_TRUE(log.Contains("cMystery 1 2 ") && log.Contains("unknown request, unanswered"));
  EXPECT_TRUE(log.Contains("not this account's user"));
  EXPECT_TRUE(log.Contains("bad frame"));
  EXPECT_TRUE(log.Contains("no tag or check value"));
}

TEST_F(GameServerTest, BrokenFramesEndOnlyTheirConnection) {
  LogCapture log;
  {
    RawClient overLimit(port());
    // Both length bytes at their highest announce 65535, and the server has to refuse on the
    // header alone, as no body follows.
    const std::uint8_t header[2] = {0xFF, 0xFF};
    ASSERT_TRUE(overLimit.socket->Write(header));
    EXPECT_TRUE(overLimit.ClosedByServer());
    EXPECT_TRUE(log.WaitFor("over the limit"));
  }
  {
    RawClient cut(port());
    // The length bytes announce far more than the three bytes that follow, so the close falls in
    // the middle of the frame.
    const std::uint8_t partial[5] = {40, 0, 'c', 'H', 'e'};
    ASSERT_TRUE(cut.socket->Write(partial));
    cut.socket->Close();
    EXPECT_TRUE(log.WaitFor("closed inside a frame"));
  }
  {
    RawClient silent(port());
    silent.socket->Close();
  }
  // The server goes on serving, its database sound.
  GameClient c(port());
  ASSERT_TRUE(c.Connect());
  auto suc = c.Login(1, "player-1");
  ASSERT_TRUE(suc);
  EXPECT_EQ(suc->fields, std::vector<std::string>{"0"});
  EXPECT_EQ(w.server.database().IntegrityCheck(), "ok");
}

TEST_F(GameServerTest, TheUserLoadIsOneCompressedFrame) {
  RawClient raw(port());
  ASSERT_TRUE(raw.SendLine("cLogin 1 player-1", 0));
  ASSERT_TRUE(raw.ReadFrame());
  ASSERT_TRUE(raw.SendLine("cCreateUser player-1 1", 1));
  auto created = raw.ReadFrame();
  ASSERT_TRUE(created);
  ASSERT_EQ(created->first.size(), 1u);
  EXPECT_FALSE(created->second);  // short replies go plain
  // "sCreateUser " is 12 characters long, so the rest of the line is the user id.
  ASSERT_TRUE(raw.SendLine("cLoadUser " + created->first[0].substr(12), 2));
  auto load = raw.ReadFrame();
  ASSERT_TRUE(load);
  EXPECT_TRUE(load->second);
  // The records, the task list and the five quest attributes, the running hang-up spots with the
  // two idle times, the contracts, the four brave-task counts and limits, the progression lists,
  // the end.
  ASSERT_EQ(load->first.size(), 27u);
  EXPECT_TRUE(load->first.front().starts_with("sUser "));
  EXPECT_TRUE(load->first.back().starts_with("sLoadUserEnd "));
}

TEST(GameServerDropTest, DropsOnTheTagThenRefusesAsToldAndOnDemand) {
  LogCapture log;
  // Declared before the server so that the folder outlives it.
  engine::testing::TempFolder data;
  localserver::ServerOptions options = ServerWorld::Options(data);
  options.dropOn = "cHeart";
  // Each drop arms one refusal: the connection right after it is closed unanswered, the one after
  // that is served.
  options.refuseAfterDrop = 1;
  localserver::LocalServer server(options);
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  const int port = server.gamePort();
  {
    RawClient first(port);
    ASSERT_TRUE(first.SendLine("cHeart 1", 0));
    auto heart = first.ReadFrame();  // answered, then dropped
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->first, std::vector<std::string>{"sHeart 1"});
    EXPECT_TRUE(first.ClosedByServer());
  }
  RawClient refused(port);
  EXPECT_TRUE(refused.ClosedByServer());
  // Only the first request of the tag drops; the next connection is served.
  RawClient served(port);
  ASSERT_TRUE(served.SendLine("cHeart 2", 0));
  auto heart = served.ReadFrame();
  ASSERT_TRUE(heart);
  EXPECT_EQ(heart->first, std::vector<std::string>{"sHeart 2"});
  // A second request on the same connection shows that the tag no longer drops anything.
  ASSERT_TRUE(served.SendLine("cHeart 3", 1));
  ASSERT_TRUE(served.ReadFrame());
  // On demand: every connection goes, and the refusals start again.
  server.DropGameConnections();
  EXPECT_TRUE(served.ClosedByServer());
  RawClient refusedAgain(port);
  EXPECT_TRUE(refusedAgain.ClosedByServer());
  RawClient last(port);
  ASSERT_TRUE(last.SendLine("cHeart 4", 0));
  EXPECT_TRUE(last.ReadFrame());
  EXPECT_TRUE(log.Contains("dropped on purpose after cHeart"));
  EXPECT_TRUE(log.Contains("refused on purpose"));
}

}  // namespace
}  // namespace varnos::testing
