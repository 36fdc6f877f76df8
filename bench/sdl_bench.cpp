// Frames drawn by the SDL back end with SDL's software renderer (run under xvfb-run at 1280 x
// 720): the client's login screen, the sample UI window and a map of 5,000 sprites, each beside
// the same frames on the recording back end, so that the ratio is what drawing the pixels costs
// over running the frame, and beside the least that showing any new frame takes (a finished
// picture copied to the window and shown), so that the second ratio is what drawing costs over
// that floor. "Changed" frames differ from the one before (the camera moves by a
// hundredth of a pixel and back), so every one is drawn and shown; "Steady" frames repeat the
// picture before, which the back end need not draw again (only frames that drew nothing are
// timed). "shown" is the share of frames drawn and shown. Wall time: the X server draws too.
#include <benchmark/benchmark.h>

#include "bench/BenchUiRoot.h"

#include <SDL_render.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "core/MainGame.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TableReader.h"
#include "data/tables/TextRows.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sprite/Sprite.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/WidgetRoot.h"
#include "ui/window/UIManager.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 5000;

engine::SdlWindow* window = nullptr;

// The root object's loop as the game has it: timers and tweens before every other object.
class BenchFrameDriver : public engine::Component {
  ENGINE_COMPONENT(BenchFrameDriver, engine::Component)
 protected:
  void Update() override {
    varnos::MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    varnos::TimerManager::Tick();
    varnos::Curve::Tick();
  }
};

struct Frames {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
  engine::Camera* camera = nullptr;  // moved on changed frames
  float nudge = 0.01f;  // a hundredth of a pixel in the camera's units: the picture stays
  bool odd = false;

  engine::SdlRenderBackend* sdl = nullptr;

  explicit Frames(bool draw) {
    engine::Log::SetStderr(false);
    if (draw) {
      auto backend = std::make_unique<engine::SdlRenderBackend>(*window);
      sdl = backend.get();
      engine::RenderSystem::Get().SetBackend(std::move(backend));
    }
    engine::RenderSystem::Get().SetScreenSize(kWidth, kHeight);
  }
  void Step(bool change) {
    if (change && camera) {
      odd = !odd;
      engine::Vector3 p = camera->transform()->localPosition();
      p.x += odd ? nudge : -nudge;
      camera->transform()->SetLocalPosition(p);
    }
    clock->Advance(1.0 / 60);
    runtime.Frame();
  }
};

void SampleWindow(Frames& frames) {
  bench::BenchUiRoot ui;
  ui.camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  frames.camera = ui.camera;
  if (auto t = engine::Resources::Load<engine::Template>("UIPrefab/WidgetSample"))
    t->Instantiate(ui.root->transform());
}

// The login window as the login stage shows it, over its backdrop, with the texts it names; for
// a new player the register dialog opens over it with a second backdrop.
void LoginWindow(Frames& frames, bool registerDialog) {
  engine::GameObject* loop = engine::GameObject::Create("Loop");
  loop->AddComponent<BenchFrameDriver>();
  auto* loader = loop->AddComponent<varnos::LoaderManager>();
  frames.runtime.SetRootObject(loop);
  loader->LoadLanguage<varnos::GameLanguageTable>(
      varnos::TableReader::Read<varnos::GameLanguageTable>(
          R"({"itemList": [{"id": 20, "data": "请选择服务器"}]})", "bench"),
      &varnos::GameLanguageData::id);
  varnos::UIManager* ui = varnos::UIManager::Instance();
  if (!ui || !ui->OpenWindowByName("LoginWindow", std::nullopt, false)) return;
  // The opening animations end.
  for (int i = 0; i < 60; ++i) frames.Step(false);
  if (!registerDialog) {
    varnos::MyWindow* dialog = ui->FindWindow("RegisterWindow");
    if (!dialog) return;
    ui->CloseWindow(dialog, false);
    for (int i = 0; i < 60; ++i) frames.Step(false);
  }
  frames.camera = ui->uiCamera();
}

void LoginScreen(Frames& frames) { LoginWindow(frames, false); }
void RegisterDialog(Frames& frames) { LoginWindow(frames, true); }

// 100 x 50 tiles of the sample map collection, all in view.
void SpriteMap(Frames& frames) {
  engine::GameObject* camGo = engine::GameObject::Create("MapCamera");
  camGo->transform()->SetLocalPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(16.5f);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  frames.camera = camera;
  frames.nudge = 0.01f * 33 / kHeight;
  auto collection = engine::SpriteCollectionData::Find("newsence");
  if (!collection) return;
  for (int i = 0; i < kSprites; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Tile");
    go->transform()->SetLocalPosition(
        {-32 + 0.64f * static_cast<float>(i % 100), -16 + 0.64f * static_cast<float>(i / 100), 0});
    go->AddComponent<engine::Sprite>()->SetSprite(collection, i % collection->Count());
  }
}

// Frames drawn one after another before a steady frame is given up on.
constexpr int kMaxDrawnInARow = 1000;

void Run(benchmark::State& state, bool draw, bool change, void (*build)(Frames&)) {
  if (draw && !window) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Frames frames(draw);
  build(frames);
  if (!frames.camera) {
    state.SkipWithError("the scene could not be built");
    return;
  }
  frames.Step(true);
  const int shown = frames.sdl ? frames.sdl->framesShown() : 0;
  if (!change && frames.sdl) {
    // A steady frame draws nothing; a frame an animation of the screen drew (the login window's
    // eye blinks now and then) is not one, and is not timed.
    for (auto _ : state) {
      for (int tries = 0;; ++tries) {
        if (tries == kMaxDrawnInARow) {
          state.SkipWithError("every frame is drawn: the screen never stands still");
          return;
        }
        const int before = frames.sdl->framesShown();
        auto start = std::chrono::steady_clock::now();
        frames.Step(false);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (frames.sdl->framesShown() != before) continue;
        state.SetIterationTime(took.count());
        break;
      }
    }
  } else {
    for (auto _ : state) frames.Step(change);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The share of frames drawn and shown (a steady screen draws none).
  if (frames.sdl)
    state.counters["shown"] = static_cast<double>(frames.sdl->framesShown() - shown) /
                              static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}

// The floor of a changed frame: a finished picture of the window's size copied and shown.
void BM_ShowReadyFrame(benchmark::State& state) {
  if (!window) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  SDL_Renderer* renderer = window->renderer();
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4, 0x40);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
  for (auto _ : state) {
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(picture);
}

void BM_LoginScreenRecording(benchmark::State& s) { Run(s, false, true, LoginScreen); }
void BM_LoginScreenSdlChanged(benchmark::State& s) { Run(s, true, true, LoginScreen); }
void BM_LoginScreenSdlSteady(benchmark::State& s) { Run(s, true, false, LoginScreen); }
void BM_RegisterDialogRecording(benchmark::State& s) { Run(s, false, true, RegisterDialog); }
void BM_RegisterDialogSdlChanged(benchmark::State& s) { Run(s, true, true, RegisterDialog); }
void BM_UiWindowRecording(benchmark::State& s) { Run(s, false, true, SampleWindow); }
void BM_UiWindowSdlChanged(benchmark::State& s) { Run(s, true, true, SampleWindow); }
void BM_SpriteMapRecording(benchmark::State& s) { Run(s, false, true, SpriteMap); }
void BM_SpriteMapSdlChanged(benchmark::State& s) { Run(s, true, true, SpriteMap); }
void BM_SpriteMapSdlSteady(benchmark::State& s) { Run(s, true, false, SpriteMap); }
BENCHMARK(BM_ShowReadyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoginScreenRecording)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoginScreenSdlChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoginScreenSdlSteady)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_RegisterDialogRecording)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegisterDialogSdlChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UiWindowRecording)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UiWindowSdlChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpriteMapRecording)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpriteMapSdlChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpriteMapSdlSteady)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  // The windows may keep settings: in a folder of this run, never the user's.
  std::string data = (std::filesystem::temp_directory_path() / "varnos-bench-XXXXXX").string();
  if (!::mkdtemp(data.data())) return 1;
  engine::Application::SetPersistentDataPath(data);
  engine::SdlWindow::Settings settings;
  settings.title = "bench";
  settings.width = kWidth;
  settings.height = kHeight;
  settings.renderer = engine::SdlWindow::Renderer::Software;
  auto opened = engine::SdlWindow::Open(settings);
  window = opened.get();
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(
      {{"BM_LoginScreenSdlChanged/real_time", "BM_LoginScreenRecording/real_time"},
       {"BM_LoginScreenSdlSteady/manual_time", "BM_LoginScreenRecording/real_time"},
       {"BM_RegisterDialogSdlChanged/real_time", "BM_RegisterDialogRecording/real_time"},
       {"BM_UiWindowSdlChanged/real_time", "BM_UiWindowRecording/real_time"},
       {"BM_SpriteMapSdlChanged/real_time", "BM_SpriteMapRecording/real_time"},
       {"BM_SpriteMapSdlSteady/manual_time", "BM_SpriteMapRecording/real_time"},
       {"BM_LoginScreenSdlChanged/real_time", "BM_ShowReadyFrame/real_time"},
       {"BM_RegisterDialogSdlChanged/real_time", "BM_ShowReadyFrame/real_time"},
       {"BM_UiWindowSdlChanged/real_time", "BM_ShowReadyFrame/real_time"},
       {"BM_SpriteMapSdlChanged/real_time", "BM_ShowReadyFrame/real_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  opened.reset();
  std::filesystem::remove_all(data);
  return 0;
}
