/*
 * Tests the TCP socket and listener over real loopback connections. Most tests start from a
 * connected pair and then check data, closing and half-closing; the others look at how connecting
 * and accepting fail. Calls that block are ended by a time limit, a cancel flag or a Close from
 * another thread. Upper time bounds are generous so that a slow machine passes, yet far below the
 * limit that would apply if the wake-up did not work.
 */
#include "platform/io/TcpListener.h"
#include "platform/io/TcpSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/io/UnansweredPort.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// Both ends of one connection. The listener is initialized before the constructor body, which
// needs its port. Connecting first and accepting second works on a single thread because the
// system completes the handshake while the connection waits in the listener's queue.
struct Pair {
  std::unique_ptr<TcpListener> listener = TcpListener::Listen();
  std::unique_ptr<TcpSocket> client;
  std::unique_ptr<TcpSocket> server;
  Pair() {
    client = TcpSocket::Connect("127.0.0.1", listener->port(), 5s);
    server = listener->Accept(5s);
  }
};

// TCP may deliver the bytes in pieces, so this reads until n have arrived. At the end of the
// stream or on an error it stops and returns the shorter text, which then fails the caller's
// comparison.
std::string ReadSome(TcpSocket& s, std::size_t n) {
  std::string out(n, '\0');
  std::size_t got = 0;
  while (got < n) {
    auto r = s.Read(std::span(reinterpret_cast<std::uint8_t*>(out.data()) + got, n - got));
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  out.resize(got);
  return out;
}

// A view, not a copy: the text must outlive the call that uses it.
std::span<const std::uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(TcpSocketTest, CarriesBytesBothWaysAndReportsTheEnd) {
  Pair p;
  ASSERT_TRUE(p.client && p.server);
  EXPECT_TRUE(p.client->connected());
  ASSERT_TRUE(p.client->Write(Bytes("hello")));
  EXPECT_EQ(ReadSome(*p.server, 5), "hello");
  ASSERT_TRUE(p.server->Write(Bytes("back")));
  EXPECT_EQ(ReadSome(*p.client, 4), "back");

  p.server->Close();
  std::uint8_t b[4];
  // Zero means that the peer closed; the read also makes connected() turn false.
  EXPECT_EQ(p.client->Read(b), 0);
  EXPECT_FALSE(p.client->connected());
}

TEST(TcpSocketTest, CloseWakesABlockedReadOnAnotherThread) {
  Pair p;
  ASSERT_TRUE(p.client);
  // Starts at 1 so that the check below fails unless the reader stored a result.
  std::atomic<std::ptrdiff_t> result{1};
  std::thread reader([&] {
    std::uint8_t b[4];
    result = p.client->Read(b);
  });
  // Gives the reader time to block inside Read before the socket is closed under it.
  std::this_thread::sleep_for(20ms);
  p.client->Close();
  reader.join();
  // Either the end of the stream or an error is accepted; what matters is that Read returns and
  // the join does not hang.
  EXPECT_LE(result.load(), 0);
  EXPECT_FALSE(p.client->connected());
  EXPECT_FALSE(p.client->Write(Bytes("x")));
}

TEST(TcpSocketTest, AfterShutdownSendWritesFailAndReadsGoOn) {
  Pair p;
  ASSERT_TRUE(p.client);
  // Closes one direction only. The server reads the end of the stream, and its own writes still
  // reach the client.
  p.client->ShutdownSend();
  std::string error;
  EXPECT_FALSE(p.client->Write(Bytes("lost"), &error));
  EXPECT_FALSE(error.empty());
  std::uint8_t b[1];
  EXPECT_EQ(p.server->Read(b), 0);  // the peer sees the end of the stream
  ASSERT_TRUE(p.server->Write(Bytes("still")));
  EXPECT_EQ(ReadSome(*p.client, 5), "still");
}

TEST(TcpSocketTest, ConnectFailures) {
  std::string error;
  int freePort;
  {
    // Borrows a port from a listener that is gone at the end of the block, so the connect below
    // finds nobody listening there.
    auto l = TcpListener::Listen();
    freePort = l->port();
  }
  EXPECT_EQ(TcpSocket::Connect("127.0.0.1", freePort, 5s, nullptr, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(TcpSocket::Connect("", 80, 1s, nullptr, &error), nullptr);
  // Ports end at 65535.
  EXPECT_EQ(TcpSocket::Connect("127.0.0.1", 70000, 1s, nullptr, &error), nullptr);
  EXPECT_EQ(TcpSocket::Connect("no host.invalid", 80, 2s, nullptr, &error), nullptr);
}

TEST(TcpSocketTest, ResolvesNames) {
  auto l = TcpListener::Listen();
  std::string error;
  auto s = TcpSocket::Connect("localhost", l->port(), 5s, nullptr, &error);
  // localhost may resolve to ::1 first; the IPv4 address follows.
  ASSERT_NE(s, nullptr) << error;
  // Accepting shows that the connection reached this listener.
  EXPECT_NE(l->Accept(5s), nullptr);
}

TEST(TcpSocketTest, AnUnansweredConnectEndsAtItsLimitOrWhenCancelled) {
  varnos::testing::UnansweredPort port;
  std::string error;
  auto start = Steady::now();
  EXPECT_EQ(TcpSocket::Connect("127.0.0.1", port.port(), 300ms, nullptr, &error), nullptr);
  auto took = Steady::now() - start;
  // Slightly under the 300 ms limit, to allow for timer rounding.
  EXPECT_GE(took, 290ms);
  EXPECT_LT(took, 3s);
  EXPECT_EQ(error, "connection timed out");

  // Connect gets the address of this flag and watches it while waiting, so it must outlive the
  // call; it is atomic because another thread sets it.
  std::atomic<bool> cancel{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(50ms);
    cancel = true;
  });
  start = Steady::now();
  EXPECT_EQ(TcpSocket::Connect("127.0.0.1", port.port(), 30s, &cancel, &error), nullptr);
  canceller.join();
  // The limit was 30 seconds, so ending this early shows that the flag did it.
  EXPECT_LT(Steady::now() - start, 5s);
  EXPECT_EQ(error, "cancelled");
}

TEST(TcpSocketTest, ListenerAcceptTimesOutAndStopsWhenClosed) {
  auto l = TcpListener::Listen();
  ASSERT_NE(l, nullptr);
  EXPECT_GT(l->port(), 0);
  // No client connects, so this one runs into its time limit; the next Accept is ended by Close
  // instead.
  EXPECT_EQ(l->Accept(30ms), nullptr);
  std::thread closer([&] {
    std::this_thread::sleep_for(30ms);
    l->Close();
  });
  auto start = Steady::now();
  EXPECT_EQ(l->Accept(30s), nullptr);
  closer.join();
  EXPECT_LT(Steady::now() - start, 5s);
  EXPECT_EQ(TcpListener::Listen("not an address"), nullptr);
}

}  // namespace
}  // namespace engine
