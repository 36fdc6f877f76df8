/*
 * Runs the network manager against a game server on the loopback interface and checks the lines it
 * sends, the lines it hands on and the order of its events. A request is serialized, gets a check
 * value made from its text, the send count and a key, and is verified by the server with the same
 * key. Events and received lines are queued by other threads and come out in Update, so the tests
 * run frames until a condition holds. A connection must stand and InitSerialNum be called before
 * check values are compared. The last test uses the runtime's own instances instead of the
 * fixture's.
 */
#include "net/transport/NetworkManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "net/transport/MsgMgr.h"
#include "net/transport/MsgRedaction.h"
#include "net/transport/StrRevise.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackGameServer;

class LoginReq : public Message::CSNetMsgBaseReq {
 public:
  LoginReq(std::int64_t id, std::string name) : id_(id), name_(std::move(name)) {
    SetTag("cLogin");
  }
  std::string Serialize() const override { return SerializeFields(id_, name_); }

 private:
  std::int64_t id_;
  std::string name_;
};
class HeartReq : public Message::CSNetMsgBaseReq {
 public:
  explicit HeartReq(std::uint64_t idx) : idx_(idx) { SetTag("cHeart"); }
  std::string Serialize() const override { return SerializeFields(idx_); }

 private:
  std::uint64_t idx_;
};
// Joins the tag and the fields itself instead of through SerializeFields, so text with blanks
// passes as it is and one string can carry several fields.
class TextReq : public Message::CSNetMsgBaseReq {
 public:
  TextReq(std::string msgTag, std::string fields) : fields_(std::move(fields)) {
    SetTag(std::move(msgTag));
  }
  std::string Serialize() const override { return tag + " " + fields_; }

 private:
  std::string fields_;
};
// A request with one text field, built as the game's requests are.
class NameReq : public Message::CSNetMsgBaseReq {
 public:
  explicit NameReq(std::string text) : name(std::move(text)) { SetTag("cRename"); }
  std::string name;
  std::string Serialize() const override { return SerializeFields(name); }
};
class EchoAck : public Message::SCNetMsgBaseAck {
 public:
  EchoAck() { SetTag("sEcho"); }
  std::int32_t value = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { value = IntAt(parts, 0); }
};

class NetworkManagerTest : public ::testing::Test {
 protected:
  NetworkManagerTest() : net(&dispatcher) {
    net.networkNotif.Add([this](NetworkType t) {
      // Subscribers run on the main thread, inside Update only.
      EXPECT_TRUE(inUpdate);
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      events.push_back(t);
    });
    dispatcher.RegisterMsgHandler<EchoAck>([this](EchoAck& a) { echoes.push_back(a.value); });
  }
  ~NetworkManagerTest() override { MsgRedaction::Clear(); }

  void Frame() {
    inUpdate = true;
    net.Update();
    inUpdate = false;
  }
  // Events and received lines are handed over in Update, so a plain wait would not see them; each
  // step of this one runs a frame.
  bool PumpUntil(const std::function<bool()>& done) {
    return engine::testing::RunUntil(done, [this] { Frame(); });
  }
  // count is the total in events, not the number of new ones: after Connect, which leaves one
  // event, a test waits for 2 to see the next.
  bool PumpUntilEvents(std::size_t count) {
    return PumpUntil([&] { return events.size() >= count; });
  }
  void Connect() {
    std::size_t before = events.size();
    net.ConncetToServer(LoopbackGameServer::host, server.port());
    ASSERT_TRUE(PumpUntilEvents(before + 1));
    ASSERT_EQ(events.back(), NetworkType::ConnectSucceed);
    net.InitSerialNum();
  }
  // Waits until the server holds index + 1 messages. If they do not come, it returns an empty
  // message, so the test fails on its checks instead of reading past the end.
  LoopbackGameServer::Message Received(std::size_t index) {
    EXPECT_TRUE(server.WaitForMessages(index + 1));
    auto all = server.messages();
    return index < all.size() ? all[index] : LoopbackGameServer::Message{};
  }

  testing::LogCapture logs;
  LoopbackGameServer server;
  // Declared before net, which is given a pointer to it: members are destroyed in reverse order,
  // so the dispatcher outlives the manager.
  Message::MsgMgr dispatcher;
  NetworkManager net;
  std::thread::id mainThread = std::this_thread::get_id();
  bool inUpdate = false;
  std::vector<NetworkType> events;
  std::vector<std::int32_t> echoes;
};

TEST(NetworkManagerCheckTest, CheckValues) {
  // The game server holds the same constant.
  EXPECT_EQ(NetworkManager::kDefaultCheckKey, 0x3A6C5F29);
  const std::int32_t k = NetworkManager::kDefaultCheckKey;
  struct Case {
    std::string text;
    std::int32_t sum;
  };
  // Letters weigh 0 to 25, rising from a to z but falling from A to Z; digits weigh their own
  // value. For "cLogin 12 player" this gives 131.
  const std::vector<Case> cases = {
      {"", 0},
      {" -.,|#\xC3\xA9\xE4\xB8\xAD", 0},  // blanks, signs, accents and other text add nothing
      {"a", 0},
      {"z", 25},
      {"A", 25},
      {"Z", 0},
      {"9", 9},
      {"0", 0},
      {"cLogin 12 player", 2 + (25 - 11) + 14 + 6 + 8 + 13 + 1 + 2 + 15 + 11 + 0 + 24 + 4 + 17},
  };
  for (const Case& c : cases) {
    for (std::int32_t count : {0, 1, 77}) {
      // With "z" and count 1 the value is 25 ^ 1 = 24, which is then XORed with the key.
      EXPECT_EQ(NetworkManager::CheckValue(c.text, count, k), c.sum ^ count ^ k) << c.text;
    }
  }
  NetworkManager net;
  EXPECT_EQ(net.CalcSerial("z"), 25 ^ k);
  net.SetCheckKey(-1);
  // A key of -1 has every bit set and so inverts the sum: 25 ^ -1 is -26. The new manager's count
  // is 0 and changes nothing.
  EXPECT_EQ(net.CalcSerial("z"), 25 ^ -1);
}

TEST_F(NetworkManagerTest, LoginCarriesCountZeroAndEachRequestOneMore) {
  Connect();
  net.sendHeartIndex = 3;
  net.SendMsgToServer(LoginReq(12, "player"));
  net.SendMsgToServer(HeartReq(0));
  net.SendMsgToServer(HeartReq(1));
  for (std::size_t i = 0; i < 3; ++i) {
    auto m = Received(i);
    EXPECT_TRUE(m.checkOk) << m.line;
  }
  // The check value is the last field of the line, computed over the text in front of it with the
  // count before this send.
  EXPECT_EQ(Received(0).line, "cLogin 12 player " + std::to_string(NetworkManager::CheckValue(
                                                        "cLogin 12 player", 0, net.checkKey())));
  EXPECT_EQ(Received(1).check, NetworkManager::CheckValue("cHeart 0", 1, net.checkKey()));
  EXPECT_EQ(net.msgCount(), 3);
  EXPECT_TRUE(logs.Contains("SendMsgToServer msg = cLogin 12 player "));

  // A reconnect closes the old connection, starts the heartbeats and the count again.
  net.ConncetToServer(LoopbackGameServer::host, server.port());
  EXPECT_EQ(net.sendHeartIndex, 0u);
  ASSERT_TRUE(PumpUntilEvents(3));
  EXPECT_EQ(events, (std::vector<NetworkType>{NetworkType::ConnectSucceed, NetworkType::DisConnect,
                                              NetworkType::ConnectSucceed}));
  EXPECT_TRUE(server.WaitForClientClose(0));
  net.InitSerialNum();
  net.SendMsgToServer(LoginReq(12, "player"));
  // The server numbers messages over both connections: the first one carried 0 to 2, so the new
  // login is 3.
  auto again = Received(3);
  EXPECT_EQ(again.connection, 1);
  EXPECT_TRUE(again.checkOk);
  EXPECT_EQ(again.check, Received(0).check);
}

TEST_F(NetworkManagerTest, ANegativeCheckValueTravelsAsANegativeNumber) {
  // The fixture's server checks with the default key, so this test needs one that holds the same
  // key as the manager.
  LoopbackGameServer negative(-0x5A5A5A5A);
  net.SetCheckKey(-0x5A5A5A5A);
  net.ConncetToServer(LoopbackGameServer::host, negative.port());
  ASSERT_TRUE(PumpUntilEvents(1));
  net.InitSerialNum();
  net.SendMsgToServer(HeartReq(7));
  ASSERT_TRUE(negative.WaitForMessages(1));
  auto m = negative.messages()[0];
  EXPECT_TRUE(m.checkOk);
  // The key's sign bit is set, while the small sum and count leave that bit alone, so the XOR
  // stays negative.
  EXPECT_LT(m.check, 0);
  EXPECT_EQ(m.line, "cHeart 7 " + std::to_string(m.check));
  // The packed value is a token of an odd (negative) type.
  std::vector<std::uint8_t> packed = StrRevise::Encode(m.line);
  EXPECT_EQ(packed[packed.size() - 5], 7);
}

TEST_F(NetworkManagerTest, EventsWaitForTheNextUpdateAndKeepTheirOrder) {
  std::thread worker([this] {
    net.NetworkNotif(NetworkType::ConnectFail);
    net.NetworkNotif(NetworkType::DisConnect);
  });
  worker.join();
  EXPECT_TRUE(events.empty());
  Frame();
  EXPECT_EQ(events, (std::vector<NetworkType>{NetworkType::ConnectFail, NetworkType::DisConnect}));
  Frame();
  EXPECT_EQ(events.size(), 2u);

  // From the transport's own threads.
  net.ConncetToServer(LoopbackGameServer::host, server.port());
  ASSERT_TRUE(server.WaitForConnections(1));
  // The server has accepted, but no frame has run since, so the success must still be waiting.
  EXPECT_EQ(events.size(), 2u);
  ASSERT_TRUE(PumpUntilEvents(3));
  EXPECT_EQ(events.back(), NetworkType::ConnectSucceed);
}

TEST_F(NetworkManagerTest, DispatchesReceivedLinesOnlyWhileConnected) {
  // "sUnknown 9" has no handler and "sEcho x" does not parse; the lines behind them are still
  // dispatched, so 1 and 2 are echoed.
  server.Script("cPing", {"sEcho 1", "sUnknown 9", "sEcho x", "sEcho 2"},
                LoopbackGameServer::Packing::Level1);
  Connect();
  net.SendMsgToServer(TextReq("cPing", "0"));
  ASSERT_TRUE(PumpUntil([&] { return echoes.size() >= 2; }));
  EXPECT_EQ(echoes, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(logs.Contains("sEcho x\nfield 1 is not a 32-bit integer"));

  // Lines that arrived but were not handed over before the connection dropped are lost.
  ASSERT_TRUE(server.SendLines({"sEcho 3"}));
  server.CloseConnection();
  // No frame runs meanwhile: the line is queued before the pipe sees the end of the stream.
  ASSERT_TRUE(engine::testing::RunUntil([&] { return !net.Connected(); }, [] {}));
  ASSERT_TRUE(PumpUntilEvents(2));
  EXPECT_EQ(events.back(), NetworkType::DisConnect);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(echoes, (std::vector<std::int32_t>{1, 2}));
}

// The gap in the handlers shows in every connection's log, once per tag.
TEST_F(NetworkManagerTest, EachConnectionLogsItsUnknownTagsOnce) {
  server.Script("cPing", {"sUnknown 1", "sUnknown 2", "sEcho 1"});
  const std::string unknown = "no handler for the tag \"sUnknown\"";
  auto count = [&] {
    const std::string all = logs.All();
    int n = 0;
    for (std::size_t at = all.find(unknown); at != std::string::npos;
         at = all.find(unknown, at + 1))
      ++n;
    return n;
  };
  for (int connection = 1; connection <= 2; ++connection) {
    SCOPED_TRACE(connection);
    // On the second round the old connection's DisConnect may come too, so old events are cleared
    // and the wait looks for ConnectSucceed anywhere in the list.
    events.clear();
    net.ConncetToServer(LoopbackGameServer::host, server.port());
    ASSERT_TRUE(PumpUntil([&] {
      return std::find(events.begin(), events.end(), NetworkType::ConnectSucceed) != events.end();
    }));
    net.InitSerialNum();
    net.SendMsgToServer(TextReq("cPing", "0"));
    // "sEcho 1" is the last scripted line, so once it is echoed both sUnknown lines have been
    // through the dispatcher and the log can be counted.
    ASSERT_TRUE(PumpUntil([&] { return echoes.size() >= static_cast<std::size_t>(connection); }));
    EXPECT_EQ(count(), connection) << logs.All();
  }
}

TEST_F(NetworkManagerTest, DisconnectToServerDropsTheQueuedEvents) {
  Connect();
  // No frame runs between this and the disconnect, so Kick is still queued when the queue is
  // dropped.
  net.NetworkNotif(NetworkType::Kick);
  net.DisconnectToServer();
  EXPECT_FALSE(net.Connected());
  ASSERT_TRUE(PumpUntilEvents(2));  // the receive thread still reports the close
  EXPECT_EQ(events,
            (std::vector<NetworkType>{NetworkType::ConnectSucceed, NetworkType::DisConnect}));
  EXPECT_TRUE(server.WaitForClientClose(0));
}

// The count must only move for lines that leave: a refused line that was counted would make
// every later check value wrong.
TEST_F(NetworkManagerTest, ARequestTooLongForAFrameIsRefusedAndNotCounted) {
  Connect();
  net.SendMsgToServer(TextReq("cBig", std::string(70000, 'x')));
  EXPECT_EQ(net.msgCount(), 0);
  EXPECT_TRUE(logs.Contains("SendMsgToServer refused cBig"));
  net.SendMsgToServer(HeartReq(0));
  auto m = Received(0);
  EXPECT_EQ(m.tag, "cHeart");
  // The heartbeat is the server's first message, so its check passes with count 0: the refused
  // line must not have moved it.
  EXPECT_TRUE(m.checkOk);
  EXPECT_EQ(server.badFrames(), 0);
}

// A blank or a line break inside a text field would make the server read more fields, or another
// message, than the client sent.
TEST_F(NetworkManagerTest, ARequestWhoseTextFieldWouldSplitIsRefusedAndNotCounted) {
  Connect();
  // Sent as it is, this single name would read as three fields: "Ayla", "1" and "cGM".
  net.SendMsgToServer(NameReq("Ayla 1 cGM"));
  net.SendMsgToServer(NameReq("Ayla\ncGM 1"));
  EXPECT_EQ(net.msgCount(), 0);
  EXPECT_TRUE(logs.Contains("Serialize refused cRename"));
  net.SendMsgToServer(NameReq("Ayla"));
  auto m = Received(0);
  EXPECT_EQ(m.tag, "cRename");
  EXPECT_EQ(m.fields, std::vector<std::string>{"Ayla"});
  EXPECT_TRUE(m.checkOk);
}

TEST_F(NetworkManagerTest, SecretFieldsOfRequestsNeverReachTheLog) {
  MsgRedaction::Register("cGooglePayAward");
  Connect();
  net.SendMsgToServer(TextReq("cGooglePayAward", "payKey123 signedData456 signature789"));
  auto m = Received(0);
  EXPECT_EQ(m.fields, (std::vector<std::string>{"payKey123", "signedData456", "signature789"}));
  const std::string all = logs.All();
  for (const char* secret : {"payKey123", "signedData456", "signature789"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }
  // Three fields but four masks: the appended check value is a field of the line too, and a tag
  // registered without positions hides each one. The server, above, still got the real text.
  EXPECT_TRUE(logs.Contains("SendMsgToServer msg = cGooglePayAward *** *** *** ***"));
}

TEST_F(NetworkManagerTest, SendingWithoutAPipeDoesNothing) {
  net.SendMsgToServer(HeartReq(1));
  net.SendMsgToServer("cRaw 1");
  net.SendMsgImmediately(HeartReq(1));
  EXPECT_EQ(net.msgCount(), 0);
  EXPECT_FALSE(net.Connected());
  Frame();
  EXPECT_TRUE(events.empty());
}

TEST_F(NetworkManagerTest, RawLinesImmediateSendsAndTheByteCount) {
  Connect();
  net.SendMsgToServer("cRaw 1");  // counted only once the count is past 0
  EXPECT_EQ(net.msgCount(), 0);
  auto raw = Received(0);
  EXPECT_EQ(raw.line,
            "cRaw 1 " + std::to_string(NetworkManager::CheckValue("cRaw 1", 0, net.checkKey())));
  net.SendMsgImmediately(HeartReq(4));
  EXPECT_EQ(net.msgCount(), 1);
  auto now = Received(1);
  EXPECT_EQ(now.tag, "cHeart");
  // The count stands at 1 after the immediate send, so this raw line is counted where the first
  // was not.
  net.SendMsgToServer("cRaw 2");
  EXPECT_EQ(net.msgCount(), 2);
  // Called for its wait alone: the sum below needs all three messages in server.messages().
  Received(2);

  ASSERT_TRUE(server.SendLines({"sEcho 5"}));
  ASSERT_TRUE(PumpUntil([&] { return !echoes.empty(); }));
  std::size_t sent = 0;
  for (const auto& m : server.messages()) sent += 2 + StrRevise::Encode(m.line).size();
  std::size_t received =
      LoopbackGameServer::Frame(LoopbackGameServer::Pack("sEcho 5", {}), false).size();
  EXPECT_EQ(net.byteCount(), sent + received);
}

}  // namespace
}  // namespace varnos

namespace varnos {
namespace {

// The runtime's own manager and dispatcher: an ending world closes the connection and joins the
// pipe's threads before the manager goes, and the next world starts unconnected.
TEST(RuntimeNetworkManagerTest, EndsWithItsRuntime) {
  testing::LogCapture logs;
  LoopbackGameServer server;
  // Declared outside the world, whose handler writes to it by reference, so it is still there when
  // that world ends.
  std::vector<std::int32_t> echoes;
  {
    engine::testing::World world;
    NetworkManager& net = NetworkManager::Instance();
    EXPECT_EQ(&NetworkManager::Instance(), &net);
    Message::MsgMgr::Instance().RegisterMsgHandler<EchoAck>(
        [&echoes](EchoAck& a) { echoes.push_back(a.value); });
    net.ConncetToServer(LoopbackGameServer::host, server.port());
    ASSERT_TRUE(engine::testing::RunUntil([&] { return net.Connected(); }, [&] { net.Update(); }));
    // The client may see the connection before the server has taken it.
    ASSERT_TRUE(server.WaitForConnections(1));
    ASSERT_TRUE(server.SendLines({"sEcho 9"}));
    ASSERT_TRUE(engine::testing::RunUntil([&] { return !echoes.empty(); }, [&] { net.Update(); }));
  }
  EXPECT_TRUE(server.WaitForClientClose(0));
  EXPECT_EQ(echoes, std::vector<std::int32_t>{9});

  engine::testing::World world;
  EXPECT_FALSE(NetworkManager::Instance().Connected());
  // Handlers registered in the first world must not carry over: the new world's dispatcher starts
  // without them.
  EXPECT_FALSE(Message::MsgMgr::Instance().IsRegistered("sEcho"));
}

}  // namespace
}  // namespace varnos
