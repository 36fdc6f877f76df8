#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/IRootServices.h"
#include "core/MainGame.h"
#include "core/Stage.h"
#include "core/Utils.h"
#include "core/fsm/FsmState.h"
#include "data/GameDataManager.h"
#include "data/HandbookManager.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "data/team/MsgPartner.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemsFeature.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "platform/objects/GameObject.h"
#include "stages/LoginStage.h"
#include "stages/RootServices.h"
#include "stages/TownStage.h"
#include "tests/support/base/RunUntil.h"
#include "ui/notice/GameNotice.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos::testing {

// The packed sample content and its language pack loaded on `root`, the real stage changer and
// login flow over the given root services, a named team with the first sample partner leading, and
// the login stage: what the client holds when the server's enter-map answer comes.
class MapStageSetup {
 public:
  using Step = std::function<void()>;

  MapStageSetup(engine::GameObject& root, IRootServices& services, Step step)
      : step_(std::move(step)) {
    auto* assets = root.AddComponent<AssetLoader>();
    assets->useLocalAsset = true;
    assets->Init();
    loader = root.AddComponent<LoaderManager>();
    // The names over heads and on the play screen come from the language pack.
    loader->LoadLoaclLanguage();
    loader->StartRoutine(loader->DownLoadLanguageResult());
    loader->StartLoadAsset();
    EXPECT_TRUE(Until([&] {
      return loader->configResult != LoaderManager::EResult::Unknown && loader->languageComplete;
    }));
    // The cell conversions of the shared helpers read the map stage's map, as the root object
    // sets them up.
    Utils::getTileMap = [] { return MainGame::GetPlayerStageTileMap(); };
    // As the launch stage does once the tables are in.
    GameUtils::Init();
    // What the executable installs when its root object is made, over the test's services.
    RootServices::Install().OnRootCreated(root);
    IRootServices::SetCurrent(&services);
    GameDataManager* registry = GameDataManager::Instance();
    registry->InitGameData();
    team = TeamManager::Instance();
    MsgPartner lead;
    lead.id = 1001;
    lead.configID = 1;
    lead.formation = 1;
    team->AddPartner(lead);
    team->SetPartnerID(1);
    team->UpdateFormation();
    team->set_name("Ayla");
    MsgManager::Instance().InitMsg();
    Stage::CreateStage<LoginStage>();
    for (int i = 0; i < 3; ++i) step_();
  }

  bool Until(const std::function<bool()>& done) {
    return engine::testing::RunUntil(done, [&] { step_(); });
  }
  static std::string Active() {
    Stage* stage = Stage::curstage();
    if (!stage || !stage->mainloop() || stage->mainloop()->currentStates().empty()) return "";
    return stage->mainloop()->currentStates().front()->name();
  }
  // The server's answer to an entry of map `id` at (x, y).
  static void Enter(int id, int x, int y, bool start) {
    Message::MsgMgr::Instance().ProcessMsg("sEnterMap " + std::to_string(id) + " " +
                                           std::to_string(x) + " " + std::to_string(y) + " " +
                                           (start ? "1" : "0") + " 0 0 0 -1 0 0 5");
  }
  // Until the town stage runs on that map.
  bool InMap(const std::string& map) {
    return Until([&] {
      TileMapManager* m = TileMapManager::current();
      return Stage::GetStage<TownStage>() && m && m->tileMapName() == map &&
             Active() == "runingState";
    });
  }

  LoaderManager* loader = nullptr;
  TeamManager* team = nullptr;

 private:
  Step step_;
};

}  // namespace varnos::testing
