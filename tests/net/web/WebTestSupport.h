#pragma once

#include <gtest/gtest.h>

#include "core/MainGame.h"
#include "net/web/WebLoader.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/io/LoopbackHttpServer.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {

// A runtime on a manual clock whose root object holds the root component and the web loader,
// pointed at a loopback account web server; memory preferences with the account "player-1".
class WebWorld {
 public:
  WebWorld() {
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    MainGame::ResetCache();
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MainGame::SetWwwIp(server.Url());
    MainGame::SetGameServerID("player-1");
    root = engine::GameObject::Create("MainGame");
    game = root->AddComponent<MainGame>();
    // Only its identity is used here: its first frame would start the launch stage.
    game->SetEnabled(false);
    web = root->AddComponent<WebLoader>();
  }
  ~WebWorld() {
    MainGame::SetWwwIp("");
    MainGame::ResetCache();
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }

  bool RunUntil(const std::function<bool()>& done) {
    return engine::testing::RunUntil(done, [this] { world.Step(); });
  }

  engine::testing::World world;
  engine::testing::TempAssets folders;
  engine::testing::LoopbackHttpServer server;
  engine::GameObject* root = nullptr;
  MainGame* game = nullptr;
  WebLoader* web = nullptr;
};

}  // namespace varnos::testing
