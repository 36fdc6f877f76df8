#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetLoader.h"
#include "data/assets/LoadBudget.h"
#include "data/assets/VersionNumInfo.h"
#include "platform/base/Application.h"
#include "platform/base/Md5.h"
#include "platform/io/BundleWriter.h"
#include "platform/objects/GameObject.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/io/LoopbackHttpServer.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {

// A bundle holding one text asset "Note" with the given text.
inline std::string MakeBundle(const std::string& note) {
  engine::BundleWriter writer;
  writer.Add("Note.txt", note);
  auto bytes = writer.Write();
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(std::string());
}

// The loaders' frame budget for the scope of a test, then the default again.
class BudgetScope {
 public:
  explicit BudgetScope(std::chrono::microseconds perFrame) { LoadBudget::SetPerFrame(perFrame); }
  BudgetScope(const BudgetScope&) = delete;
  BudgetScope& operator=(const BudgetScope&) = delete;
  ~BudgetScope() { LoadBudget::SetPerFrame(LoadBudget::kDefaultPerFrame); }
};

// One completion as a requester saw it.
struct Completion {
  AssetRequest* www = nullptr;
  AssetLoader::EResult result = AssetLoader::EResult::Unknown;
  std::string error;
  bool hadBundle = false;
};

// A runtime on a manual clock, folders of its own, a loopback asset server and an asset loader
// whose bundle root points at it.
class LoaderWorld {
 public:
  LoaderWorld() {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    root = engine::GameObject::Create("root");
    loader = root->AddComponent<AssetLoader>();
    loader->assetSeverPath = "127.0.0.1:" + std::to_string(server.port());
    loader->Init();
  }

  // Serves a bundle at "/assets/<shortPath>" and lists it in the device table (not local).
  std::string Serve(const std::string& shortPath, const std::string& note, int version = 1) {
    std::string bytes = MakeBundle(note);
    server.SetReply("/assets/" + shortPath, {200, bytes, "application/octet-stream"});
    List(shortPath, engine::Md5::HexOf(bytes), false, version);
    return bytes;
  }
  // Writes a bundle into the packaged assets and lists it as local.
  std::string Package(const std::string& shortPath, const std::string& note) {
    std::string bytes = MakeBundle(note);
    folders.Write(shortPath, bytes);
    List(shortPath, engine::Md5::HexOf(bytes), true, 1);
    return bytes;
  }
  void List(const std::string& shortPath, const std::string& md5, bool local, int version = 1) {
    auto info = std::make_shared<VersionNumInfo>();
    info->shortUrl = shortPath;
    info->version = version;
    info->size = 1;
    info->md5 = md5;
    info->islocal = local;
    loader->assetBundleVersions.Set(shortPath, info);
  }

  AssetLoader::CompleteCallback Record(std::vector<Completion>& into) {
    return [&into](AssetRequest& www, AssetLoader::EResult r) {
      into.push_back({&www, r, www.error(), www.assetBundle() != nullptr});
    };
  }

  bool RunUntil(const std::function<bool()>& done) {
    return engine::testing::RunUntil(done, [this] { world.Step(); });
  }

  engine::testing::World world;
  engine::testing::TempAssets folders;
  engine::testing::LoopbackHttpServer server;
  engine::GameObject* root = nullptr;
  AssetLoader* loader = nullptr;
};

}  // namespace varnos::testing
