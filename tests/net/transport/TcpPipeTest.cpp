#include "net/transport/TcpPipe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "net/transport/StrRevise.h"
#include "platform/io/TcpListener.h"
#include "platform/io/TcpSocket.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/io/UnansweredPort.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace varnos {
namespace {

using namespace std::chrono_literals;
using testing::EventLog;
using testing::LogCapture;
using testing::LoopbackGameServer;
using Packing = LoopbackGameServer::Packing;
using Bytes = std::vector<std::uint8_t>;
using Steady = std::chrono::steady_clock;

Bytes Frame(std::string_view text, Packing packing) {
  return LoopbackGameServer::Frame(LoopbackGameServer::Pack(text, packing),
                                   LoopbackGameServer::IsCompressed(packing));
}

class TcpPipeTest : public ::testing::Test {
 protected:
  std::unique_ptr<TcpPipe> Make(int port) {
    auto p = std::make_unique<TcpPipe>(LoopbackGameServer::host, port);
    p->networkNotif = [this](NetworkType t) { events.Add(t); };
    p->byteNotif = [this](std::size_t n) { bytes += n; };
    return p;
  }
  void Open() {
    pipe = Make(server.port());
    pipe->Connect();
    ASSERT_TRUE(events.WaitFor(1));
    ASSERT_EQ(events.events()[0], NetworkType::ConnectSucceed);
    ASSERT_TRUE(pipe->Connected());
    ASSERT_TRUE(server.WaitForConnections(1));
  }
  // Connects to a raw peer of the test's own instead of the loopback server; the peer's end of
  // the connection, or nullptr when it could not be made.
  std::unique_ptr<engine::TcpSocket> OpenRaw() {
    listener = engine::TcpListener::Listen();
    if (!listener) return nullptr;
    const std::size_t before = events.events().size();
    pipe = Make(listener->port());
    pipe->Connect();
    std::unique_ptr<engine::TcpSocket> peer = listener->Accept(10s);
    if (!peer || !events.WaitFor(before + 1) ||
        events.events()[before] != NetworkType::ConnectSucceed)
      return nullptr;
    return peer;
  }
  // Received lines until `count` have come or the limit passed.
  std::vector<std::string> Take(std::size_t count, std::chrono::milliseconds limit = 10s) {
    std::vector<std::string> lines;
    auto end = Steady::now() + limit;
    while (lines.size() < count && Steady::now() < end) {
      if (auto line = pipe->CheckMsg()) {
        lines.push_back(*line);
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    return lines;
  }

  LogCapture logs;
  LoopbackGameServer server;
  EventLog events;
  std::atomic<std::size_t> bytes{0};
  std::unique_ptr<TcpPipe> pipe;
  std::unique_ptr<engine::TcpListener> listener;
};

TEST_F(TcpPipeTest, ReadsEveryKindOfServerFrame) {
  Open();
  ASSERT_TRUE(server.SendEmptyFrame());
  ASSERT_TRUE(server.SendPayload(LoopbackGameServer::Pack("a#b##c#", Packing::Plain), false));
  ASSERT_TRUE(server.SendPayload(LoopbackGameServer::Pack("###", Packing::Plain), false));
  ASSERT_TRUE(server.SendLines({"sItem 1 -2", "sItem 3 0"}, Packing::Level1));
  ASSERT_TRUE(
      server.SendLines({"sLoadItem 1001,5,1|1001,5,1|1001,5,1|1001,5,1 0"}, Packing::Level3));
  ASSERT_TRUE(server.SendLines({"sStored 12"}, Packing::Stored1));
  ASSERT_TRUE(server.SendLines({"sStored 34"}, Packing::Stored3));
  ASSERT_TRUE(server.SendJoinedBlankFrame("sHeart", 5));
  // Flagged, but levels 0 ("A") and 2 ("I"): the whole payload, flags byte included, is text.
  ASSERT_TRUE(server.SendPayload(Bytes{'A', 2, 12}, true));
  ASSERT_TRUE(server.SendPayload(Bytes{'I', 'b'}, true));
  ASSERT_TRUE(server.SendLines({"end"}));

  const std::vector<std::string> expected = {
      "a",          "b",          "c",
      "sItem 1 -2", "sItem 3 0",  "sLoadItem 1001,5,1|1001,5,1|1001,5,1|1001,5,1 0",
      "sStored 12", "sStored 34", "sHeart 5",
      "A 12",       "Ib",         "end"};
  EXPECT_EQ(Take(expected.size()), expected);
  EXPECT_FALSE(pipe->CheckMsg());
  EXPECT_TRUE(pipe->Connected());
}

TEST_F(TcpPipeTest, FramesSplitAcrossReads) {
  Open();
  Bytes stream;
  for (const Bytes& f : {Frame("sA 1#sB 2", Packing::Plain), Frame("sC 300 -4", Packing::Level1),
                         Frame(std::string(300, 'q') + " 7", Packing::Level3), Bytes{0, 0},
                         Frame("sD", Packing::Plain)}) {
    stream.insert(stream.end(), f.begin(), f.end());
  }
  ASSERT_TRUE(server.SendRaw(stream, 1));
  EXPECT_EQ(Take(5), (std::vector<std::string>{"sA 1", "sB 2", "sC 300 -4",
                                               std::string(300, 'q') + " 7", "sD"}));
  // Every byte was counted: headers and payloads.
  EXPECT_EQ(bytes.load(), stream.size());
}

TEST_F(TcpPipeTest, AFrameThatFailsToUnpackIsDroppedAndTheStreamStaysInStep) {
  Open();
  ASSERT_TRUE(server.SendCorruptFrame());
  ASSERT_TRUE(server.SendPayload(Bytes{'x', 4, 1}, false));  // a number token cut short
  ASSERT_TRUE(server.SendLines({"after"}));
  EXPECT_EQ(Take(1), std::vector<std::string>{"after"});
  EXPECT_TRUE(logs.Contains("dropped a server frame of 30 bytes"));
  EXPECT_TRUE(logs.Contains("dropped a server frame of 3 bytes"));
  EXPECT_TRUE(pipe->Connected());
  EXPECT_EQ(events.events().size(), 1u);
}

TEST_F(TcpPipeTest, TheServerClosingReportsOneDisconnect) {
  Open();
  server.CloseConnection();
  ASSERT_TRUE(events.WaitFor(2));
  EXPECT_EQ(events.events()[1], NetworkType::DisConnect);
  EXPECT_FALSE(pipe->Connected());
  EXPECT_TRUE(logs.WaitFor("The server disconnect = closed by the server"));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(events.events().size(), 2u);
}

TEST_F(TcpPipeTest, AFrameCutShortByACloseReportsADisconnect) {
  Open();
  ASSERT_TRUE(server.SendShortFrame(10, 3));
  ASSERT_TRUE(events.WaitFor(2));
  EXPECT_EQ(events.events()[1], NetworkType::DisConnect);
  EXPECT_TRUE(logs.WaitFor("The net disconnect = closed by the server"));
  EXPECT_FALSE(pipe->CheckMsg());
}

TEST_F(TcpPipeTest, SendsQueuedLinesAsFramesInOrder) {
  Open();
  pipe->SendMsg("cA 1 5");
  pipe->SendMsg("cB -300 0 x");
  pipe->SendImmediately("cC 2");
  ASSERT_TRUE(server.WaitForMessages(3));
  std::vector<std::string> lines;
  for (const auto& m : server.messages()) lines.push_back(m.line);
  // The immediate frame may pass the queued ones, never split them.
  std::vector<std::string> queued;
  for (const auto& l : lines)
    if (l != "cC 2") queued.push_back(l);
  EXPECT_EQ(queued, (std::vector<std::string>{"cA 1 5", "cB -300 0 x"}));
  EXPECT_EQ(server.badFrames(), 0);
  // Frames of 2 + 6, 2 + 8 and 2 + 4 bytes.
  EXPECT_EQ(bytes.load(), 24u);
}

TEST_F(TcpPipeTest, LinesToAPipeThatIsNotConnectedAreDropped) {
  pipe = Make(server.port());
  pipe->SendMsg("cA 1");  // no connection yet: silently
  pipe->SendImmediately("cA 1");
  EXPECT_TRUE(logs.Contains("TcpPipe not connected!"));  // the immediate send says so

  Open();
  pipe->SendMsg("cA 1");
  ASSERT_TRUE(server.WaitForMessages(1));  // the send thread is under way
  pipe->Disconnect();
  ASSERT_TRUE(events.WaitFor(2));
  EXPECT_EQ(events.events()[1], NetworkType::DisConnect);  // the receive thread reports it
  LogCapture later;
  pipe->SendMsg("cB 2");
  EXPECT_TRUE(later.Contains("TcpPipe not connected!"));
  EXPECT_TRUE(server.WaitForClientClose(0));
  EXPECT_EQ(server.messages().size(), 1u);
}

TEST_F(TcpPipeTest, ARefusedConnectReportsConnectFail) {
  int freePort;
  {
    auto l = engine::TcpListener::Listen();
    freePort = l->port();
  }
  pipe = Make(freePort);
  pipe->Connect();
  ASSERT_TRUE(events.WaitFor(1));
  EXPECT_EQ(events.events(), std::vector<NetworkType>{NetworkType::ConnectFail});
  EXPECT_TRUE(logs.WaitFor("Connect to server fail"));
  EXPECT_FALSE(pipe->Connected());
}

TEST_F(TcpPipeTest, AConnectThatIsNeverAnsweredFailsAfterFiveSeconds) {
  EXPECT_EQ(TcpPipe::kConnectTimeout, 5000ms);
  testing::UnansweredPort port;
  pipe = Make(port.port());
  auto start = Steady::now();
  pipe->Connect();
  ASSERT_TRUE(events.WaitFor(1, 20s));
  auto took = Steady::now() - start;
  EXPECT_EQ(events.events(), std::vector<NetworkType>{NetworkType::ConnectFail});
  EXPECT_GE(took, TcpPipe::kConnectTimeout - 50ms);
  EXPECT_LT(took, TcpPipe::kConnectTimeout + 5s);
  EXPECT_TRUE(logs.WaitFor("Connect to server fail: connection timed out"));
}

TEST_F(TcpPipeTest, DroppingAConnectingPipeCancelsItWithoutAnEvent) {
  testing::UnansweredPort port;
  pipe = Make(port.port());
  pipe->Connect();
  std::this_thread::sleep_for(30ms);
  auto start = Steady::now();
  pipe.reset();
  EXPECT_LT(Steady::now() - start, 2s);
  EXPECT_TRUE(events.events().empty());
}

// A failed write loses its batch while the request count has moved on, so the server would
// refuse every later check value: the pipe must give the connection up and say so.
TEST_F(TcpPipeTest, AWriteFailureIsALostConnection) {
  Open();
  pipe->tcp()->ShutdownSend();
  pipe->SendMsg("cA 1");
  ASSERT_TRUE(events.WaitFor(2, 5s));
  EXPECT_EQ(events.events(),
            (std::vector<NetworkType>{NetworkType::ConnectSucceed, NetworkType::DisConnect}));
  EXPECT_FALSE(pipe->Connected());
  EXPECT_TRUE(logs.WaitFor("The send failed = ")) << logs.All();
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(events.events().size(), 2u);  // the receive thread's end is not a second loss
}

// A 16-bit length cannot frame more than 65,535 bytes: a longer line would be cut and the rest
// read as frames.
TEST_F(TcpPipeTest, ALineTooLongForAFrameIsRefused) {
  Open();
  std::string numbers = "cNums";
  for (int i = 0; i < 14000; ++i) numbers += " 1000";  // 70,005 bytes that pack to 42,005
  pipe->SendMsg("cBig " + std::string(70000, 'x'));
  pipe->SendMsg(numbers);
  pipe->SendMsg("cNext 1");
  ASSERT_TRUE(server.WaitForMessages(2));
  auto messages = server.messages();
  EXPECT_EQ(messages[0].line, numbers);
  EXPECT_EQ(messages[1].line, "cNext 1");
  EXPECT_EQ(server.badFrames(), 0);
  EXPECT_TRUE(logs.Contains("refused a cBig line of 70005 packed bytes"));
  EXPECT_TRUE(pipe->Connected());
  EXPECT_TRUE(TcpPipe::FitsFrame(numbers));
  EXPECT_FALSE(TcpPipe::FitsFrame("cBig " + std::string(70000, 'x')));
}

// The frames a peer reads, at most `most`, until the end of the stream (or a failure).
std::vector<std::string> ReadFrames(engine::TcpSocket& peer,
                                    std::size_t most = static_cast<std::size_t>(-1)) {
  std::vector<std::string> received;
  std::string error;
  auto fill = [&](std::uint8_t* into, std::size_t count) {
    for (std::size_t got = 0; got < count;) {
      std::ptrdiff_t n = peer.Read(std::span<std::uint8_t>(into + got, count - got), &error);
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  };
  while (received.size() < most) {
    std::uint8_t header[2];
    if (!fill(header, 2)) break;
    Bytes payload(header[0] | std::size_t{header[1]} << 8);
    if (!fill(payload.data(), payload.size())) break;
    received.push_back(StrRevise::Decode(payload));
  }
  return received;
}

// A server that stops reading fills the socket buffers and blocks the send thread in its
// write; the main thread's SendMsg must still return at once, and once the server reads again
// every line arrives, in order, once.
TEST_F(TcpPipeTest, AServerThatStopsReadingNeverBlocksSendMsg) {
  std::unique_ptr<engine::TcpSocket> peer = OpenRaw();
  ASSERT_TRUE(peer);

  // Far more than the loopback buffers of both ends hold; letters are never packed.
  constexpr int kLines = 400;
  const std::string body(60000, 'q');
  auto lineOf = [&](int i) { return "cBulk " + std::to_string(i) + " " + body; };
  std::atomic<bool> queued{false};
  std::thread producer([&] {
    for (int i = 0; i < kLines; ++i) pipe->SendMsg(lineOf(i));
    queued = true;
  });
  const auto end = Steady::now() + 10s;
  while (!queued && Steady::now() < end) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(queued) << "SendMsg waited on the stalled write";
  // The writer really is stuck: not every frame was handed to the socket.
  EXPECT_LT(bytes.load(), static_cast<std::size_t>(kLines) * (lineOf(0).size() + 2));

  // The server reads again: every frame, in queue order.
  std::vector<std::string> received = ReadFrames(*peer, kLines);
  producer.join();
  ASSERT_EQ(received.size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i) ASSERT_EQ(received[i], lineOf(i)) << "frame " << i;
  EXPECT_TRUE(pipe->Connected());
}

// The last lines of a run (its save's request) were lost when the close came right after them:
// the close at quitting writes what is queued, lets the server read it and then closes.
TEST_F(TcpPipeTest, FinishWritesEveryQueuedLineAndClosesOnceTheServerHasReadThem) {
  std::unique_ptr<engine::TcpSocket> peer = OpenRaw();
  ASSERT_TRUE(peer);
  // More than the loopback buffers hold, so that most lines are still queued at the close.
  constexpr int kLines = 60;
  const std::string body(60000, 'q');
  for (int i = 0; i < kLines; ++i) pipe->SendMsg("cBulk " + std::to_string(i) + " " + body);
  pipe->SendMsg("cLocalSave 7");
  std::vector<std::string> received;
  std::thread reader([&] {
    std::this_thread::sleep_for(100ms);  // reads only once the close has begun
    received = ReadFrames(*peer);
    peer->Close();
  });
  EXPECT_TRUE(pipe->Finish(10s));
  reader.join();
  ASSERT_EQ(received.size(), static_cast<std::size_t>(kLines + 1));
  EXPECT_EQ(received.back(), "cLocalSave 7");
  EXPECT_FALSE(pipe->Connected());
  EXPECT_FALSE(logs.Contains("were not written"));
}

// A server that reads nothing, or never closes, holds the close no longer than its limit.
TEST_F(TcpPipeTest, FinishGivesUpAtItsLimit) {
  for (bool fits : {true, false}) {
    SCOPED_TRACE(fits ? "a server that never closes" : "a server that never reads");
    std::unique_ptr<engine::TcpSocket> peer = OpenRaw();
    ASSERT_TRUE(peer);
    // One short line fits the socket buffers; a hundred long ones wait for a reader.
    if (fits) {
      pipe->SendMsg("cLocalSave 7");
    } else {
      for (int i = 0; i < 100; ++i) pipe->SendMsg("cBulk " + std::string(60000, 'q'));
    }
    const auto start = Steady::now();
    EXPECT_EQ(pipe->Finish(300ms), fits);
    const auto took = Steady::now() - start;
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 3s);
    EXPECT_FALSE(pipe->Connected());
    EXPECT_EQ(logs.Contains("were not written"), !fits);
    pipe.reset();
  }
}

TEST(TcpPipeFrameTest, ReadFrameConsumesExactlyOneFrame) {
  Bytes stream = Frame("sA 1#sB", Packing::Level1);
  Bytes second = Frame("sC", Packing::Plain);
  stream.insert(stream.end(), second.begin(), second.end());
  std::size_t at = 0;
  TcpPipe::ByteSource source = [&](std::span<std::uint8_t> into, std::string& error) {
    if (at == stream.size()) {
      error = "end";
      return std::ptrdiff_t{0};
    }
    into[0] = stream[at++];  // one byte per read
    return std::ptrdiff_t{1};
  };
  auto first = TcpPipe::ReadFrame(source);
  EXPECT_EQ(first.status, TcpPipe::FrameResult::Status::Lines);
  EXPECT_EQ(first.lines, (std::vector<std::string>{"sA 1", "sB"}));
  EXPECT_EQ(at, stream.size() - second.size());
  EXPECT_EQ(TcpPipe::ReadFrame(source).lines, std::vector<std::string>{"sC"});
  EXPECT_EQ(TcpPipe::ReadFrame(source).status, TcpPipe::FrameResult::Status::HeaderFailed);
  EXPECT_EQ(TcpPipe::SplitLines("###"), std::vector<std::string>{});
  EXPECT_EQ(TcpPipe::decode({}), std::nullopt);
}

}  // namespace
}  // namespace varnos
