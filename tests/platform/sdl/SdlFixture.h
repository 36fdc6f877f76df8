#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sprite/Sprite.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/WidgetRoot.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine::testing {

// A window drawn by SDL's software renderer (the same pixels on every machine) behind a test
// world, with the window's input pump, over storage of the test's own (nothing stored unless the
// test stores it). Skips the test where no display can be had: run under xvfb-run.
class SdlTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 450;

 protected:
  void SetUp() override {
    Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    PointerInput::Reset();
    SdlWindow::Settings s;
    s.title = "test";
    s.width = kWidth;
    s.height = kHeight;
    s.renderer = SdlWindow::Renderer::Software;
    window = SdlWindow::Open(s);
    if (!window) GTEST_SKIP() << "no display to open a window on (run the tests under xvfb-run)";
    world = std::make_unique<World>();
    auto backend = std::make_unique<SdlRenderBackend>(*window);
    sdl = backend.get();
    RenderSystem::Get().SetBackend(std::move(backend));
    input = std::make_unique<SdlInput>(*window);
    input->SyncScreenSize();
  }
  void TearDown() override {
    PointerInput::Reset();
    input.reset();
    // The back end's textures go before the renderer they live in.
    world.reset();
    window.reset();
  }

  // A UI root as the windows have it (1280 x 720 designed, 720 UI units high) with its UI
  // camera, clearing to a dark blue.
  GameObject* UiRoot() {
    GameObject* root = GameObject::Create("UIRoot");
    root->SetLayer(5);
    auto* r = root->AddComponent<WidgetRoot>();
    r->manualWidth = 1280;
    r->manualHeight = 720;
    GameObject* camGo = GameObject::Create("Camera", root->transform());
    camGo->SetLayer(5);
    camGo->transform()->SetLocalPosition({0, 0, -500});
    uiCamera = camGo->AddComponent<Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(1);
    uiCamera->SetCullingMask(1u << 5);
    uiCamera->SetClearFlags(CameraClearFlags::SolidColor);
    uiCamera->SetBackgroundColor({0.1f, 0.12f, 0.2f, 1});
    camGo->AddComponent<EventCamera>();
    return root;
  }

  // A UI template of the packed content under the root.
  GameObject* Window(const std::string& path, GameObject* root) {
    auto t = Resources::Load<Template>(path);
    EXPECT_TRUE(t) << path;
    return t ? t->Instantiate(root->transform()) : nullptr;
  }

  // The window point (from the top-left) where a world point shows through the UI camera.
  Vector2 WindowPoint(const Vector3& point) const {
    Vector3 s = uiCamera->WorldToScreenPoint(point);
    return {s.x, static_cast<float>(kHeight) - s.y};
  }

  // Draws a frame and returns its picture.
  void Capture() {
    sdl->CaptureNextFrame();
    world->Step();
  }

  OwnStorage storage;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<World> world;
  std::unique_ptr<SdlInput> input;
  SdlRenderBackend* sdl = nullptr;
  Camera* uiCamera = nullptr;
};

}  // namespace engine::testing
