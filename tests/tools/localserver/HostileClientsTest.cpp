// Connections that hold the stand-in servers' resources: idle or half-sent ones on the HTTP
// ports, silent game sessions, and a game connection whose thread cannot be made.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "LocalServerTestSupport.h"
#include "platform/io/TcpSocket.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/io/HeldConnections.h"
#include "tools/localserver/AccountWebServer.h"
#include "tools/localserver/GameServer.h"
#include "tools/localserver/HttpGate.h"
#include "tools/localserver/PlayerState.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kHeld = 200;
// Far above what a held connection may cost a request, far below what it cost when each one
// kept a worker of the HTTP server for its whole read time-out (about a minute for 200).
constexpr auto kAnswerWithin = 20s;
// Far above what a login takes alone, far below what it took behind held connections.
constexpr auto kLoginWithin = 2s;

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Opens `count` connections to the port, each sending `start` (nothing when empty) and then
// staying silent, open until the holder goes.
std::vector<std::unique_ptr<engine::TcpSocket>> Hold(int port, int count,
                                                     const std::string& start) {
  std::vector<std::unique_ptr<engine::TcpSocket>> held;
  for (int i = 0; i < count; ++i) {
    auto socket = engine::TcpSocket::Connect("127.0.0.1", port, 5s);
    if (!socket) {
      ADD_FAILURE() << "connection " << i << " not made";
      break;
    }
    if (!start.empty()) {
      EXPECT_TRUE(socket->Write(Bytes(start)));
    }
    held.push_back(std::move(socket));
  }
  return held;
}

TEST(HostileHttpClientsTest, HeldConnectionsDoNotStallTheNextRequest) {
  ServerWorld w;
  ASSERT_TRUE(w.started);
  struct Case {
    const char* what;
    bool web;  // else the asset port
    std::string start;
  };
  const Case cases[] = {
      {"idle on the web port", true, ""},
      {"idle on the asset port", false, ""},
      {"half a request line", true, "POST /varnos_serverlist.php HT"},
      {"headers without their end", false, "GET /assets/VersionNum.txt HTTP/1.1\r\nHost: a\r\n"},
      {"a body cut short", true,
       "POST /varnos_serverlist.php HTTP/1.1\r\nHost: a\r\nContent-Length: 500\r\n"
       "Content-Type: application/x-www-form-urlencoded\r\n\r\naccount=x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int port = c.web ? w.server.webPort() : w.server.assetPort();
    auto held = Hold(port, kHeld, c.start);
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(kAnswerWithin);
    client.set_read_timeout(kAnswerWithin);
    httplib::Result reply =
        c.web ? client.Post("/get_version.php", "account=0&version=107&paltform=1",
                            "application/x-www-form-urlencoded")
              : client.Get("/assets/VersionNum.txt");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
  }
}

// The client's own login, through its web loader, while a thousand connections are held on the
// web port, idle or half-sent, each opened again as soon as the server lets it go. Held
// connections never reach a worker, so the login takes what it takes alone (a tenth of a
// second; each form post waited behind the held connections for 7 to 14 s when each one kept a
// worker until its time ran out).
TEST(HostileHttpClientsTest, ALoginGoesThroughAThousandHeldConnectionsReopenedAsTheyClose) {
  if (!engine::testing::AllowDescriptors(8192))
    GTEST_SKIP() << "fewer than 8192 descriptors allowed";
  ServerWorld w;
  ASSERT_TRUE(w.started);
  const std::string id = w.Register("held-1", "secret-1", 0);
  ASSERT_NE(id.find('|'), std::string::npos) << id;
  engine::testing::HeldConnections held(
      w.server.webPort(), 1000,
      {"", "POST /varnos_register.php HT",
       "POST /varnos_register.php HTTP/1.1\r\nHost: a\r\nContent-Length: 500\r\n"
       "Content-Type: application/x-www-form-urlencoded\r\n\r\naccount=x"});
  // Every held connection let go and opened again at least once: the load is on.
  ASSERT_TRUE(engine::testing::RunUntil([&] { return held.reopened() >= 1000; }, [] {}));
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(w.Register("held-1", "secret-1", 1), id);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLoginWithin) << "login " << i;
  }
}

// What the gate makes of a request's bytes so far.
TEST(HttpGateTest, ARequestIsWholeOnceItsHeadAndBodyHaveCome) {
  using Progress = localserver::HttpGate::Progress;
  localserver::HttpGate::Limits limits;
  limits.maxHead = 100;
  limits.maxBody = 20;
  const std::string post = "POST /a HTTP/1.1\r\nContent-Length: 5\r\n\r\n";
  struct Case {
    std::string bytes;
    Progress progress;
    bool expectsContinue = false;
  };
  const Case cases[] = {
      {"", Progress::More},
      {"GET /a HTTP/1.1\r\nHost: a\r\n", Progress::More},
      {"GET /a HTTP/1.1\r\nHost: a\r\n\r\n", Progress::Whole},
      {post + "abcd", Progress::More},
      {post + "abcde", Progress::Whole},
      {"POST /a HTTP/1.1\r\ncontent-LENGTH:  5 \r\n\r\nabcde", Progress::Whole},
      {"POST /a HTTP/1.1\r\nContent-Length: 21\r\n\r\n", Progress::BodyTooLarge},
      // A length the server's parser refuses goes to it at once.
      {"POST /a HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", Progress::Whole},
      {"POST /a HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", Progress::Whole},
      {"POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n", Progress::More,
       true},
      {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", Progress::More},
      {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
       Progress::Whole},
      {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(30, 'x'),
       Progress::BodyTooLarge},
      {"GET /" + std::string(100, 'a'), Progress::HeadTooLarge},
      {"GET /" + std::string(100, 'a') + "\r\n\r\n", Progress::HeadTooLarge},
  };
  for (const Case& c : cases) {
    const auto reading = localserver::HttpGate::Read(c.bytes, limits);
    EXPECT_EQ(reading.progress, c.progress) << c.bytes;
    EXPECT_EQ(reading.expectsContinue, c.expectsContinue) << c.bytes;
  }
}

// What the web server answers on a raw connection to what is sent in turn, each part after the
// answer to the one before has begun; the answer until the server closes.
std::string Exchange(int port, const std::vector<std::string>& parts) {
  auto socket = engine::TcpSocket::Connect("127.0.0.1", port, 5s);
  if (!socket) return "<not connected>";
  std::string answer;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!socket->Write(Bytes(parts[i]))) break;
    if (i + 1 == parts.size()) break;
    std::uint8_t b[256];
    const auto n = socket->Read(b);
    if (n <= 0) break;
    answer.append(reinterpret_cast<const char*>(b), static_cast<std::size_t>(n));
  }
  for (std::uint8_t b[256];;) {
    const auto n = socket->Read(b);
    if (n <= 0) break;
    answer.append(reinterpret_cast<const char*>(b), static_cast<std::size_t>(n));
  }
  return answer;
}

// A body too large is refused before it is sent; a client that waits to be told to go on is
// told so before its body comes, and served once it has.
TEST(HttpGateTest, AnswersTooLargeRequestsAndThoseThatWaitToGoOn) {
  ServerWorld w;
  ASSERT_TRUE(w.started);
  LogCapture log;
  const std::string form = "account=0&version=107&paltform=1";
  const std::string head =
      "POST /get_version.php HTTP/1.1\r\nHost: a\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n";
  // The account web server takes bodies up to a cloud save's package.
  const std::size_t limit = localserver::AccountWebServer::kMaxBody;
  EXPECT_TRUE(Exchange(w.server.webPort(),
                       {head + "Content-Length: " + std::to_string(limit + 1) + "\r\n\r\n"})
                  .starts_with("HTTP/1.1 413 "));
  EXPECT_TRUE(
      log.WaitFor("a request whose body is over " + std::to_string(limit) + " bytes -> 413"));
  const std::string answer = Exchange(
      w.server.webPort(),
      {head + "Expect: 100-continue\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n",
       form});
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 100 Continue\r\n\r\n")) << answer;
  EXPECT_NE(answer.find("HTTP/1.1 200 OK"), std::string::npos) << answer;
}

// A game server of its own over the world's database, with the settings given.
struct OwnGameServer {
  OwnGameServer(ServerWorld& w, localserver::GameServer::Settings settings)
      : server({&w.server.database(), &sample, NetworkManager::kDefaultCheckKey},
               std::move(settings)) {
    std::string error;
    EXPECT_TRUE(server.Start(0, &error)) << error;
  }
  localserver::PlayerState sample;
  localserver::GameServer server;
};

// Whether the server ends the connection within a bound far above the one it keeps; the
// connection is closed from here past that bound, so that a server that never closes fails the
// test instead of hanging it.
bool ServerCloses(RawClient& client, std::chrono::seconds bound = 20s) {
  auto closed = std::async(std::launch::async, [&] { return client.ClosedByServer(); });
  if (closed.wait_for(bound) == std::future_status::ready) return closed.get();
  client.socket->Close();
  closed.wait();
  return false;
}

// Past its limits the gate lets the oldest waiting connections go: by count, and of those that
// hold bytes, by bytes. A whole request still goes through.
TEST(HttpGateTest, TooManyWaitingConnectionsLetTheOldestGo) {
  localserver::HttpGate::Limits limits;
  limits.maxWaiting = 3;
  limits.maxWaitingBytes = 10;
  limits.firstByte = limits.wholeRequest = 60s;
  std::atomic<int> served{0};
  localserver::HttpGate gate("gate", limits, [&served](int fd, std::string) {
    ++served;
    ::close(fd);
  });
  std::string error;
  ASSERT_TRUE(gate.Start(0, &error)) << error;
  const std::string half = "GET / HT";
  RawClient a(gate.port());
  ASSERT_TRUE(a.socket->Write(Bytes(half)));
  RawClient b(gate.port());
  RawClient c(gate.port());
  ASSERT_TRUE(c.socket->Write(Bytes(half)));
  EXPECT_TRUE(ServerCloses(a));  // 16 bytes: the oldest holding some goes, not the idle b
  RawClient d(gate.port());
  RawClient e(gate.port());
  EXPECT_TRUE(ServerCloses(b));  // four waiting: the oldest goes
  RawClient f(gate.port());
  ASSERT_TRUE(f.socket->Write(Bytes("GET / HTTP/1.1\r\n\r\n")));
  EXPECT_TRUE(ServerCloses(c));
  EXPECT_TRUE(ServerCloses(f));
  EXPECT_EQ(served, 1);
}

TEST(HostileGameClientsTest, AConnectionWhoseThreadCannotBeMadeIsRefusedAndServingGoesOn) {
  ServerWorld w;
  ASSERT_TRUE(w.started);
  LogCapture log;
  int calls = 0;
  localserver::GameServer::Settings settings;
  settings.startThread = [&calls](std::function<void()> run) {
    if (++calls == 1)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(run));
  };
  OwnGameServer game(w, std::move(settings));

  RawClient refused(game.server.port());
  ASSERT_TRUE(refused.socket);
  EXPECT_TRUE(ServerCloses(refused));
  EXPECT_TRUE(log.WaitFor("#0 refused: its thread cannot be made"));

  RawClient served(game.server.port());
  ASSERT_TRUE(served.SendLine("cHeart 4", 0));
  auto heart = served.ReadFrame();
  ASSERT_TRUE(heart);
  EXPECT_EQ(heart->first, std::vector<std::string>{"sHeart 4"});
}

// While the accept loop is busy, the kernel holds a thousand connections for it until it takes
// them up (a backlog of 16 left the rest unanswered, each tried again a second and more later).
TEST(HostileGameClientsTest, AThousandConnectionsWaitForABusyAcceptLoop) {
  if (!engine::testing::AllowDescriptors(8192))
    GTEST_SKIP() << "fewer than 8192 descriptors allowed";
  ServerWorld w;
  ASSERT_TRUE(w.started);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> busy{false};
  localserver::GameServer::Settings settings;
  // The first connection holds the loop until released; then each is refused, and closed.
  settings.startThread = [&busy, released](std::function<void()>) -> std::thread {
    busy = true;
    released.wait();
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  };
  OwnGameServer game(w, std::move(settings));
  RawClient first(game.server.port());
  ASSERT_TRUE(first.socket);
  ASSERT_TRUE(engine::testing::RunUntil([&] { return busy.load(); }, [] {}));
  std::vector<std::unique_ptr<engine::TcpSocket>> waiting;
  for (int i = 0; i < 1000; ++i) {
    auto socket = engine::TcpSocket::Connect("127.0.0.1", game.server.port(), 500ms);
    if (!socket) break;
    waiting.push_back(std::move(socket));
  }
  release.set_value();
  EXPECT_EQ(waiting.size(), 1000u);
  EXPECT_TRUE(ServerCloses(first));
}

TEST(HostileGameClientsTest, ASessionThatSendsNothingForTheIdleLimitIsClosed) {
  ServerWorld w;
  ASSERT_TRUE(w.started);
  LogCapture log;
  localserver::GameServer::Settings settings;
  settings.idleLimit = 1s;
  OwnGameServer game(w, std::move(settings));

  RawClient silent(game.server.port());
  RawClient beating(game.server.port());
  ASSERT_TRUE(silent.socket && beating.socket);
  // Heartbeats well inside the limit keep a session open past it, the silent one is closed.
  const auto until = std::chrono::steady_clock::now() + 2500ms;
  for (std::int32_t n = 0; std::chrono::steady_clock::now() < until; ++n) {
    ASSERT_TRUE(beating.SendLine("cHeart " + std::to_string(n), n));
    auto heart = beating.ReadFrame();
    ASSERT_TRUE(heart) << "closed after " << n << " heartbeats";
    EXPECT_EQ(heart->first, std::vector<std::string>{"sHeart " + std::to_string(n)});
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(ServerCloses(silent));
  EXPECT_TRUE(log.WaitFor("sent nothing for 1000 ms; closed"));
}

}  // namespace
}  // namespace varnos::testing
