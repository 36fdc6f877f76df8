// Connections that hold the stand-in servers' resources: idle or half-sent ones on the HTTP
// ports, silent game sessions, and a game connection whose thread cannot be made.
#include <gtest/gtest.h>
#include <httplib.h>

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
#include "tools/localserver/GameServer.h"
#include "tools/localserver/PlayerState.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kHeld = 200;
// Far above what a held connection may cost a request, far below what it cost when each one
// kept a worker of the HTTP server for its whole read time-out (about a minute for 200).
constexpr auto kAnswerWithin = 20s;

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
