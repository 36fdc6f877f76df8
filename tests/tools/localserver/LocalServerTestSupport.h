#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/base/OrderedMap.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/StrRevise.h"
#include "net/transport/TcpPipe.h"
#include "net/web/WebLoader.h"
#include "platform/io/TcpSocket.h"
#include "platform/io/WebRequest.h"
#include "tests/net/web/WebTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/LocalServer.h"
#include "tools/quicklz/QuickLzStrictCheck.h"

namespace varnos::testing {

// The stand-in servers on ephemeral ports over a fresh database and the packed sample assets,
// and the client's web loader pointed at their account web server.
class ServerWorld {
 public:
  // Few iterations would hide nothing here; the real count keeps the timing honest.
  ServerWorld() : server(Options(data)) {
    std::string error;
    started = server.Start(&error);
    EXPECT_TRUE(started) << error;
    MainGame::SetWwwIp(server.webUrl());
  }

  static localserver::ServerOptions Options(const engine::testing::TempFolder& folder) {
    localserver::ServerOptions o;
    o.dataDir = (folder.path() / "server").string();
    o.assetsDir = VARNOS_ASSETS_DIR;
    return o;
  }

  // A form post through the client's web loader; the reply text, or "<failed>".
  std::string Post(const std::string& path,
                   const std::vector<std::pair<std::string, std::string>>& fields) {
    OrderedMap<std::string, std::string> param;
    for (const auto& [k, v] : fields) param.Set(k, v);
    std::string reply;
    bool done = false;
    web.web->DownLoad(path, param, [&](WWWFormResult r, engine::WebRequest* www) {
      reply = r == WWWFormResult::success && www ? std::string(www->text()) : "<failed>";
      done = true;
    });
    EXPECT_TRUE(web.RunUntil([&] { return done; })) << path;
    return reply;
  }

  // What MainGame::RegisterAccount posts.
  std::string Register(const std::string& name, const std::string& password, int islogin) {
    return Post("varnos_register.php", {{"account", name},
                                        {"password", password},
                                        {"islogin", std::to_string(islogin)},
                                        {"version", "107"},
                                        {"paltform", "1"}});
  }

  // A GET through the engine's web request; status-free: the body, or "<error>".
  std::string Get(const std::string& url) {
    auto request = engine::WebRequest::Get(url);
    request->Send();
    EXPECT_TRUE(web.RunUntil([&] { return request->isDone(); })) << url;
    return request->error().empty() ? request->bytes() : "<error>";
  }
  std::string AssetUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server.assetPort()) + "/assets/" + path;
  }

  engine::testing::TempFolder data;
  WebWorld web;
  localserver::LocalServer server;
  bool started = false;
};

// A raw socket for what the client never sends: frames built by hand.
class RawClient {
 public:
  explicit RawClient(int port)
      : socket(engine::TcpSocket::Connect("127.0.0.1", port, std::chrono::seconds(5))) {}
  bool SendFrame(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(payload.size()),
                                    static_cast<std::uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return socket->Write(frame);
  }
  bool SendLine(const std::string& text, std::int32_t count) {
    const std::string line =
        text + " " +
        std::to_string(NetworkManager::CheckValue(text, count, NetworkManager::kDefaultCheckKey));
    return SendFrame(StrRevise::Encode(line));
  }
  // One server frame: its lines and whether it was compressed; nothing once the server closed.
  std::optional<std::pair<std::vector<std::string>, bool>> ReadFrame() {
    std::uint8_t header[2];
    if (!Read(header, 2)) return std::nullopt;
    const unsigned h = header[0] | unsigned{header[1]} << 8;
    std::vector<std::uint8_t> payload(h >> 1);
    if (!Read(payload.data(), payload.size())) return std::nullopt;
    // The stand-in's blocks are ones any unpacker of the format takes.
    std::vector<std::uint8_t> unpacked;
    if (h & 1) {
      EXPECT_EQ(QuickLzStrictCheck::Check(payload, unpacked), "");
    }
    auto text = (h & 1) ? TcpPipe::decode(payload) : std::optional(StrRevise::Decode(payload));
    if (!text) return std::nullopt;
    return std::pair{TcpPipe::SplitLines(*text), (h & 1) != 0};
  }
  // True when the server ends the connection (the read meets the end of the stream).
  bool ClosedByServer() {
    std::uint8_t b;
    return socket->Read(std::span<std::uint8_t>(&b, 1)) <= 0;
  }

  std::unique_ptr<engine::TcpSocket> socket;

 private:
  bool Read(std::uint8_t* into, std::size_t n) {
    for (std::size_t got = 0; got < n;) {
      auto r = socket->Read(std::span<std::uint8_t>(into + got, n - got));
      if (r <= 0) return false;
      got += static_cast<std::size_t>(r);
    }
    return true;
  }
};

}  // namespace varnos::testing
