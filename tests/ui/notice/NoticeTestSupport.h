#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "core/Stage.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TableReader.h"
#include "data/tables/TextRows.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/IStageChanger.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Time.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/MyWindow.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {

// Stands in for the root object's loop: timers and tweens before every other object updates.
class NoticeFrameDriver : public engine::Component {
  ENGINE_COMPONENT(NoticeFrameDriver, engine::Component)
 protected:
  void Update() override {
    MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    TimerManager::Tick();
    Curve::Tick();
  }
};

// Stands in for the unlock pop-ups and the voice-over window: keeps its parameter list, and
// closing it through the manager runs the callback at index 1 as the real windows do.
class CallbackTestWindow : public MyWindow {
  ENGINE_COMPONENT(CallbackTestWindow, MyWindow)
 public:
  ParamList params;
  // Closes through the manager, then runs the callback it was handed.
  void CloseAndCallBack() {
    std::function<void()> callback;
    if (const auto* f = Param<std::function<void()>>(params, 1)) callback = *f;
    UIManager::Instance()->CloseWindow(this, false);
    if (callback) callback();
  }

 protected:
  void OnSetWndParamList(const ParamList& p) override { params = p; }
};

// Sounds played, as "<clip>".
class RecordingSound : public ISoundPlayer {
 public:
  std::vector<std::string> played;
  void PlaySound(std::string_view clip, bool) override { played.emplace_back(clip); }
};

// The stage changer the executable installs for the whole run, map stage or not.
class RunStageChanger : public IStageChanger {
 public:
  void ChangeStage(std::string_view, const StageParam&) override {}
};

// A map stage that exists while its object lives; its machine never starts.
class PresentStage : public Stage {
  ENGINE_COMPONENT(PresentStage, Stage)
 protected:
  void Awake() override {
    Stage::Awake();
    HoldMapStage();
  }
  void OnDestroy() override {
    ReleaseMapStage();
    Stage::OnDestroy();
  }
  bool OnInitStage() override { return false; }
};

// A runtime on a manual clock over the packed sample content (its UI root, the notice windows'
// templates, atlas, font and curves), with test templates for the pop-up and voice-over
// windows, a loader holding the given notice rows and language texts, and a recording sound
// player.
class NoticeWorld : public ::testing::Test {
 protected:
  NoticeWorld() {
    namespace fs = std::filesystem;
    fs::path packed = fs::path(VARNOS_ASSETS_DIR) / "Resources";
    fs::path resources = assets.assets() / "Resources";
    fs::create_directories(resources / "UIPrefab");
    for (const auto& e : fs::directory_iterator(packed)) {
      if (e.path().filename() == "UIPrefab") continue;
      fs::create_directory_symlink(e.path(), resources / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(packed / "UIPrefab"))
      fs::create_symlink(e.path(), resources / "UIPrefab" / e.path().filename());
    for (const char* name :
         {"HandBookOpenWindow", "AchievementOpenWindow", "TitleOpenWindow", "VoiceoverWindow"})
      assets.Write(std::string("Resources/UIPrefab/") + name + ".template.json",
                   std::string("{\"name\": \"") + name +
                       "\", \"components\": [{\"type\": \"WidgetPanel\"}, "
                       "{\"type\": \"CallbackTestWindow\"}]}");

    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<NoticeFrameDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world.runtime.SetRootObject(loop);
    ISoundPlayer::SetCurrent(&sound);
    LoadLanguage(R"({"itemList": [{"id": 9, "data": "Notice"}, {"id": 10, "data": "OK"},
                                  {"id": 11, "data": "Cancel"}]})");
    GameNotice::Init();
  }
  ~NoticeWorld() override { ISoundPlayer::SetCurrent(nullptr); }

  // Notice rows as the table text holds them.
  void LoadNotices(std::string_view json) {
    loader->LoadLanguage<GameNoticeTable>(TableReader::Read<GameNoticeTable>(json, "test"),
                                          &GameNoticeData::id);
  }
  void LoadLanguage(std::string_view json) {
    loader->LoadLanguage<GameLanguageTable>(TableReader::Read<GameLanguageTable>(json, "test"),
                                            &GameLanguageData::id);
  }

  UIManager* ui() { return UIManager::Instance(); }
  template <class T>
  T* Find() {
    return ui()->FindWindow<T>();
  }
  template <class T>
  bool IsOpen() {
    T* w = Find<T>();
    return w && w->hasOpen();
  }
  CallbackTestWindow* Callback(const char* name) {
    return dynamic_cast<CallbackTestWindow*>(ui()->FindWindow(name));
  }
  bool IsOpen(const char* name) {
    MyWindow* w = ui()->FindWindow(name);
    return w && w->hasOpen();
  }
  // Frames of `seconds` each until `total` seconds have passed.
  void Run(double total, double seconds = 1.0 / 60) {
    for (double t = 0; t < total - 1e-9; t += seconds) world.Step(seconds);
  }
  float now() const { return engine::Time::realtimeSinceStartup(); }

  engine::testing::TempAssets assets;
  engine::testing::World world;
  LoaderManager* loader = nullptr;
  RecordingSound sound;
};

}  // namespace varnos::testing
