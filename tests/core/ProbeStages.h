/*
 * Provides stages that write their lifecycle hooks to one journal, and an assets folder from which
 * they can be created. The journal, the init result and the scene name are static, so they are
 * shared by all the stage kinds and reach a stage created later by name. Constructing StageAssets
 * resets the three, so a test sets them after that.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Stage.h"
#include "tests/support/base/AssetFixtures.h"

namespace varnos::testing {

// Stages named like the real kinds, whose hooks write to one journal. A map stage loads the
// scene named in `scene` before it runs.
class ProbeStage : public Stage {
  ENGINE_COMPONENT(ProbeStage, Stage)

 public:
  static inline std::vector<std::string> journal;
  static inline bool initResult = true;
  static inline std::string scene;

  using Stage::ReplaceStage;

 protected:
  bool OnInitStage() override {
    journal.push_back("init " + std::string(TypeName()));
    return initResult;
  }
  bool OnResetScene() override {
    journal.push_back("reset " + std::string(TypeName()));
    return true;
  }
  // The completion has to be passed on to the base class, because nothing here calls it.
  void OnDestroyStage(bool restart, std::function<void()> completion) override {
    journal.push_back("destroy " + std::string(TypeName()));
    Stage::OnDestroyStage(restart, std::move(completion));
  }
  void OnBuildScene(std::function<void()> completion) override {
    journal.push_back("build " + sceneName());
    Stage::OnBuildScene(std::move(completion));
  }
  void OnReleaseScene() override { journal.push_back("release"); }
  void OnRunStart() override { journal.push_back("run " + std::string(TypeName())); }
};

class LoginStage : public ProbeStage {
  ENGINE_COMPONENT(LoginStage, ProbeStage)
};

class LaunchStage : public ProbeStage {
  ENGINE_COMPONENT(LaunchStage, ProbeStage)
};

class TownStage : public ProbeStage {
  ENGINE_COMPONENT(TownStage, ProbeStage)

 protected:
  // Without a scene the stage runs at once. With one, RunState waits for the load's completion, so
  // "loaded" is in the journal before "run".
  void EnterStartState(fsm::State*, fsm::State*, fsm::Event&) override {
    if (scene.empty()) {
      RunState();
      return;
    }
    LoadScene(scene, [this] {
      journal.push_back("loaded " + scene);
      RunState();
    });
  }
};

// A packaged assets folder with the three stage objects and the built-in scene "Empty".
class StageAssets : public engine::testing::TempAssets {
 public:
  StageAssets() {
    for (const char* name : {"LaunchStage", "LoginStage", "TownStage"}) {
      Write(std::string("Resources/Stage/") + name + ".template.json",
            std::string("{\"name\": \"") + name + "\"}");
    }
    Write("Scenes/Empty.scene.json", "{\"objects\": []}");
    ProbeStage::journal.clear();
    ProbeStage::initResult = true;
    ProbeStage::scene.clear();
  }
};

}  // namespace varnos::testing
