#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "features/guide/GuideManager.h"
#include "features/guide/GuideWindow.h"
#include "net/transport/NetworkManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/support/ui/InputScript.h"
#include "tests/ui/windows/ServerWindowsTest.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/window/SampleWindow.h"

namespace varnos::testing {

// The guide over the real window templates: a guide manager of its own, a team in the scene
// "Town" and a game server that records the requests. The guide ticks only when a test calls
// Tick, so that the tests count the ticks.
class GuideTest : public ServerWindowsTest<WindowsTest> {
 protected:
  GuideTest() {
    Connect();
    NewTeam().nowSceneName = "Town";
    guide = std::make_unique<GuideManager>();
    guide->Init();
  }
  ~GuideTest() override { guide.reset(); }

  // A click step on the sample window's title (given a collider, so that a tap lands on it).
  static GuideData ClickStep(std::int32_t id, float cdTime = 0) {
    GuideData row;
    row.id = id;
    row.type = 1;
    row.wndName = "SampleWindow";
    row.uiPath = "Content/Title";
    row.noticeType = 1;
    row.noticeLanID = 9100 + id;
    row.cdTime = cdTime;
    return row;
  }
  static GuideGroupData Group(std::int32_t id, std::int32_t start, std::int32_t end,
                              std::int32_t front = 0, std::int32_t next = 0, std::int32_t leave = 0,
                              std::string scene = "") {
    GuideGroupData row;
    row.id = id;
    row.startid = start;
    row.endid = end;
    row.frontid = front;
    row.nextid = next;
    row.finishLeaveScene = leave;
    row.sceneName = std::move(scene);
    return row;
  }

  // The sample window, open and settled, its title tappable.
  SampleWindow* OpenSample() {
    auto* w = Open<SampleWindow>();
    engine::Transform* title = w->transform()->Find("Content/Title");
    if (!title->gameObject()->GetComponent<engine::BoxCollider>())
      title->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({200, 40, 1});
    Run(0.5);
    return w;
  }
  // A tap on the control, handled at the next frame the test runs.
  void TapOn(const engine::Transform* t) { engine::testing::Tap(ScreenOf(t)); }
  void TapTitle() { TapOn(ui()->FindWindow("SampleWindow")->transform()->Find("Content/Title")); }

  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) guide->OnUpdate();
  }
  std::int32_t ShownStep() const {
    GuideInfo* now = guide->nowGuide();
    return now && now->guide && now->guide->hasShow() ? now->guide->condigID() : 0;
  }
  std::vector<std::int32_t> ActiveGroups() const {
    std::vector<std::int32_t> ids;
    for (const auto& info : guide->activeGuides()) ids.push_back(info->configID());
    return ids;
  }
  GuideWindow* Overlay() {
    auto* w = ui()->FindWindow<GuideWindow>();
    return w && w->hasOpen() ? w : nullptr;
  }

  std::unique_ptr<GuideManager> guide;
};

}  // namespace varnos::testing
