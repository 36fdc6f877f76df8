#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "platform/base/File.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Time.h"
#include "platform/ui/WidgetPanel.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "ui/window/MyWindow.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {

// Stands in for the root object's loop: the fourth-frame flag, timers and tweens, before every
// other object updates.
class FrameDriver : public engine::Component {
  ENGINE_COMPONENT(FrameDriver, engine::Component)
 protected:
  void Update() override {
    MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    TimerManager::Tick();
    Curve::Tick();
  }
};

// Every hook of every test window, as "<object> <hook> <frame>".
inline engine::PerRuntime<std::vector<std::string>> hookLog;

// A window whose flags come from its template and whose hooks write the hook log.
class TestWindow : public MyWindow {
  ENGINE_COMPONENT(TestWindow, MyWindow)
 public:
  bool independent = true;
  bool resetDepth = true;
  bool limitRecord = false;
  bool fullScreen = false;
  bool closeCamera = false;
  bool lockDepth = false;
  bool guideLayer = false;

  std::optional<ParamList> params;
  int updates = 0;

  void Reflect(engine::Fields& f) override {
    MyWindow::Reflect(f);
    f("independent", independent)("resetDepth", resetDepth)("limitRecord", limitRecord);
    f("fullScreen", fullScreen)("closeCamera", closeCamera)("lockDepth", lockDepth);
    f("guideLayer", guideLayer);
  }

  // The first panel's alpha, as the window sets it.
  float panelAlpha() const {
    return mListOrderPanel.empty() ? -1 : mListOrderPanel.front().second->alpha();
  }
  int firstParam() const {
    const int* v = params ? Param<int>(*params, 0) : nullptr;
    return v ? *v : -1;
  }

 protected:
  void Log(const char* hook) {
    // The template's name: instances carry a "(Clone)" suffix.
    std::string name = gameObject()->name();
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.resize(at);
    hookLog->push_back(name + " " + hook + " " + std::to_string(engine::Time::frameCount()));
  }
  void OnInitWindow() override {
    mbIndependent = independent;
    mbResetOpenDepth = resetDepth;
    mbLimitRecord = limitRecord;
    mbFullScreen = fullScreen;
    mbCloseCamera = closeCamera;
    mbLockDepth = lockDepth;
    mbGuideLayerWnd = guideLayer;
    Log("OnInitWindow");
  }
  std::optional<ParamList> OnGetWndParamList() override { return params; }
  void OnSetWndParamList(const ParamList& p) override { params = p; }
  void OnOperateRelatedWindow() override { Log("OnOperateRelatedWindow"); }
  void OnOpenWindow() override { Log("OnOpenWindow"); }
  void OnCloseWindow() override { Log("OnCloseWindow"); }
  void OnRegisterEvent() override { Log("OnRegisterEvent"); }
  void OnUnRegisterEvent() override { Log("OnUnRegisterEvent"); }
  void OnUpdate() override { ++updates; }
  void OnOpenAnimComplete() override { Log("OnOpenAnimComplete"); }
  void OnCloseAnimComplete() override { Log("OnCloseAnimComplete"); }
};

// A window type of its own, for the typed operations.
class TypedWindow : public TestWindow {
  ENGINE_COMPONENT(TypedWindow, TestWindow)
};

// How a test window's template is made.
struct WindowSpec {
  std::string flags;           // extra JSON fields of the window component
  std::vector<int> panels{0};  // panel depths: the root's first, then one child each
  float openSeconds = 0;       // an opening scale tween of that length, when above 0
  float closeSeconds = 0;      // a closing one
  std::string type = "TestWindow";

  WindowSpec& Flags(std::string f) {
    flags = std::move(f);
    return *this;
  }
  WindowSpec& Panels(std::vector<int> p) {
    panels = std::move(p);
    return *this;
  }
  WindowSpec& Tweens(float open, float close) {
    openSeconds = open;
    closeSeconds = close;
    return *this;
  }
  WindowSpec& Type(std::string t) {
    type = std::move(t);
    return *this;
  }
};

inline WindowSpec Spec() { return {}; }

// A runtime on a manual clock with a packaged assets folder of its own holding the sample UI
// root and the test windows' templates.
class WindowWorld : public ::testing::Test {
 protected:
  WindowWorld() {
    std::filesystem::path root = std::filesystem::path(VARNOS_SOURCE_DIR) /
                                 "content/resources/UIPrefab/UIRoot.template.json";
    assets.Write("Resources/UIPrefab/UIRoot.template.json", *engine::File::ReadAll(root));
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<FrameDriver>();
    world.runtime.SetRootObject(loop);
  }

  static std::string Node(float seconds) {
    return "[{\"tweenType\": \"TweenScale\", \"gameobject\": {\"ref\": \".\"}, \"duration\": " +
           std::to_string(seconds) + ", \"vecForm\": [0.5, 0.5, 1], \"vecTo\": [1, 1, 1]}]";
  }

  void Define(const std::string& name, const WindowSpec& spec = Spec()) {
    std::string fields = spec.flags;
    std::string tweens;
    if (spec.openSeconds > 0) tweens += "\"openTween\": " + Node(spec.openSeconds);
    if (spec.closeSeconds > 0)
      tweens +=
          std::string(tweens.empty() ? "" : ", ") + "\"closeTween\": " + Node(spec.closeSeconds);
    if (!tweens.empty())
      fields += std::string(fields.empty() ? "" : ", ") + "\"tweenControl\": {" + tweens + "}";
    std::string children;
    for (std::size_t i = 1; i < spec.panels.size(); ++i) {
      if (i > 1) children += ", ";
      children += "{\"name\": \"P" + std::to_string(i) +
                  "\", \"components\": [{\"type\": \"WidgetPanel\", \"fields\": {\"depth\": " +
                  std::to_string(spec.panels[i]) + "}}]}";
    }
    std::string json = "{\"name\": \"" + name + "\", \"components\": [";
    if (!spec.panels.empty())
      json +=
          "{\"type\": \"WidgetPanel\", \"fields\": {\"depth\": " + std::to_string(spec.panels[0]) +
          "}}, ";
    json += "{\"type\": \"" + spec.type + "\", \"fields\": {" + fields + "}}], \"children\": [" +
            children + "]}";
    assets.Write("Resources/UIPrefab/" + name + ".template.json", json);
  }

  UIManager* ui() { return UIManager::Instance(); }
  TestWindow* Open(const std::string& name, bool usenode = false,
                   std::optional<MyWindow::ParamList> params = std::nullopt) {
    return dynamic_cast<TestWindow*>(ui()->OpenWindowByName(name, params, usenode));
  }
  TestWindow* Find(const std::string& name) {
    return dynamic_cast<TestWindow*>(ui()->FindWindow(name));
  }
  void Close(const std::string& name, bool usenode = false) {
    ui()->CloseWindow(ui()->FindWindow(name), usenode);
  }
  // Names of the open registered windows, in registry order.
  std::vector<std::string> OpenNames() {
    std::vector<std::string> out;
    for (const auto& [name, w] : ui()->windows())
      if (w && w->hasOpen()) out.push_back(name);
    return out;
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> out = std::move(*hookLog);
    hookLog->clear();
    return out;
  }
  int frame() const { return engine::Time::frameCount(); }

  engine::testing::TempAssets assets;
  engine::testing::World world;
};

}  // namespace varnos::testing
