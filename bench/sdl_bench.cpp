// Frames per second of the SDL back end with SDL's software renderer (run under xvfb-run): the
// sample UI window and a map of 5,000 sprites, each beside the same scene on the recording back
// end, so that the ratio is what drawing the pixels costs. Wall time: the X server draws too.
#include <benchmark/benchmark.h>

#include "bench/BenchUiRoot.h"

#include <memory>
#include <string>

#include "bench/RatioReporter.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sprite/Sprite.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/WidgetRoot.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 5000;

engine::SdlWindow* window = nullptr;

struct Frames {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};

  explicit Frames(bool draw) {
    engine::Log::SetStderr(false);
    if (draw) {
      engine::RenderSystem::Get().SetBackend(std::make_unique<engine::SdlRenderBackend>(*window));
    }
    engine::RenderSystem::Get().SetScreenSize(kWidth, kHeight);
  }
  void Step() {
    clock->Advance(1.0 / 60);
    runtime.Frame();
  }
};

void SampleWindow() {
  bench::BenchUiRoot ui;
  ui.camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  if (auto t = engine::Resources::Load<engine::Template>("UIPrefab/WidgetSample"))
    t->Instantiate(ui.root->transform());
}

// 100 x 50 tiles of the sample map collection, all in view.
void SpriteMap() {
  engine::GameObject* camGo = engine::GameObject::Create("MapCamera");
  camGo->transform()->SetLocalPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(16.5f);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  auto collection = engine::SpriteCollectionData::Find("newsence");
  if (!collection) return;
  for (int i = 0; i < kSprites; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Tile");
    go->transform()->SetLocalPosition(
        {-32 + 0.64f * static_cast<float>(i % 100), -16 + 0.64f * static_cast<float>(i / 100), 0});
    go->AddComponent<engine::Sprite>()->SetSprite(collection, i % collection->Count());
  }
}

void Run(benchmark::State& state, bool draw, void (*build)()) {
  if (draw && !window) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Frames frames(draw);
  build();
  frames.Step();
  for (auto _ : state) frames.Step();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_UiWindowSdl(benchmark::State& s) { Run(s, true, SampleWindow); }
void BM_UiWindowRecording(benchmark::State& s) { Run(s, false, SampleWindow); }
void BM_SpriteMapSdl(benchmark::State& s) { Run(s, true, SpriteMap); }
void BM_SpriteMapRecording(benchmark::State& s) { Run(s, false, SpriteMap); }
BENCHMARK(BM_UiWindowRecording)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UiWindowSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpriteMapRecording)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpriteMapSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  engine::SdlWindow::Settings settings;
  settings.title = "bench";
  settings.width = kWidth;
  settings.height = kHeight;
  settings.software = true;
  auto opened = engine::SdlWindow::Open(settings);
  window = opened.get();
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter({{"BM_UiWindowSdl/real_time", "BM_UiWindowRecording/real_time"},
                                 {"BM_SpriteMapSdl/real_time", "BM_SpriteMapRecording/real_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
