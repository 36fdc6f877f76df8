#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/base/OrderedMap.h"
#include "net/web/WebLoader.h"
#include "platform/io/WebRequest.h"
#include "tests/net/web/WebTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/LocalServer.h"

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

}  // namespace varnos::testing
