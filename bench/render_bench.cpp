// Cost of a frame of the render state: 5,000 sprite renderers, 200 of them animated, 50 particle
// systems and 2 cameras on the recording back end (animation steps, visibility, draw lists),
// per renderer, beside a bare loop over the same renderers; and the heap allocations of a steady
// frame, counted by a replaced global operator new (goal: none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteAnimator.h"

namespace {

constexpr int kSprites = 5000;  // of which kAnimated animated
constexpr int kAnimated = 200;
constexpr int kParticles = 50;
constexpr int kRenderers = kSprites + kParticles;
constexpr float kSpacing = 0.64f;

std::shared_ptr<engine::SpriteCollectionData> MakeCollection() {
  auto c = std::make_shared<engine::SpriteCollectionData>();
  c->name = "bench";
  c->materials.resize(1);
  c->materials[0].shader = "Sprite/BlendVertexColor";
  for (int i = 0; i < 8; ++i) {
    engine::SpriteDefinition d;
    d.name = "tile" + std::to_string(i);
    float h = kSpacing / 2;
    d.positions = {{-h, -h, 0}, {h, -h, 0}, {-h, h, 0}, {h, h, 0}};
    d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    d.indices = {0, 2, 1, 1, 2, 3};
    d.boundsSize = d.untrimmedBoundsSize = {kSpacing, kSpacing, 0};
    c->spriteDefinitions.push_back(std::move(d));
  }
  return c;
}

std::shared_ptr<engine::SpriteAnimation> MakeLibrary() {
  auto lib = std::make_shared<engine::SpriteAnimation>();
  engine::SpriteAnimationClip clip;
  clip.name = "walk";
  clip.fps = 12;
  for (int i = 0; i < 4; ++i) {
    engine::SpriteAnimationFrame f;
    f.spriteId = i;
    clip.frames.push_back(f);
  }
  lib->clips.push_back(clip);
  return lib;
}

// The scene on a runtime of its own, warmed up past its first frames.
struct Scene {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
  std::vector<engine::Renderer*> renderers;

  Scene() {
    engine::Log::SetStderr(false);
    auto collection = MakeCollection();
    auto library = MakeLibrary();
    const int columns = 100;
    for (int i = 0; i < kSprites; ++i) {
      engine::GameObject* go = engine::GameObject::Create("sprite");
      go->transform()->SetPosition(
          engine::Vector3((i % columns) * kSpacing, (i / columns) * kSpacing, 0));
      auto* s = go->AddComponent<engine::Sprite>();
      s->SetSprite(collection, i % 8);
      if (i < kAnimated) {
        auto* a = go->AddComponent<engine::SpriteAnimator>();
        a->SetLibrary(library);
        a->Play("walk");
      }
      auto* r = s->CachedRenderer();
      r->SetSortingOrder(i % 97);
      renderers.push_back(r);
    }
    for (int i = 0; i < kParticles; ++i) {
      engine::GameObject* go = engine::GameObject::Create("particles");
      go->transform()->SetPosition(engine::Vector3(i * 1.3f, 5, 0));
      auto* p = go->AddComponent<engine::ParticleSystem>();
      p->SetLoop(true);
      renderers.push_back(go->AddComponent<engine::ParticleSystemRenderer>());
      p->Play();
    }
    // The map camera sees part of the map, the overview camera all of it.
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* go = engine::GameObject::Create("camera");
      go->transform()->SetPosition(engine::Vector3(i ? 32 : 16, i ? 16 : 8, -10));
      auto* cam = go->AddComponent<engine::Camera>();
      cam->SetOrthographic(true);
      cam->SetOrthographicSize(i ? 20.0f : 6.0f);
      cam->SetDepth(static_cast<float>(i));
    }
    for (int i = 0; i < 5; ++i) Step();
  }
  void Step() {
    clock->Advance(1.0 / 60);
    runtime.Frame();
  }
};

// Wall time of the timed loop per renderer and iteration, in nanoseconds.
class PerRenderer {
 public:
  void Finish(benchmark::State& state) const {
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - start_).count();
    state.counters["ns_per_renderer"] =
        ns / (static_cast<double>(state.iterations()) * static_cast<double>(kRenderers));
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

void BM_RenderFrame(benchmark::State& state) {
  Scene scene;
  long long allocations = 0;
  long long frames = 0;
  PerRenderer timing;
  for (auto _ : state) {
    long long before = bench::Allocations();
    scene.Step();
    allocations += bench::Allocations() - before;
    ++frames;
  }
  timing.Finish(state);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["drawn"] =
      static_cast<double>(engine::RenderSystem::Get().recording()->cameras()[1].draws.size());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// The floor: every renderer visited once, reading what the draw sorts by and culls with.
void BM_BareLoop(benchmark::State& state) {
  Scene scene;
  PerRenderer timing;
  for (auto _ : state) {
    float sum = 0;
    for (engine::Renderer* r : scene.renderers) {
      sum += static_cast<float>(r->sortingOrder()) + r->bounds().center.x;
    }
    benchmark::DoNotOptimize(sum);
  }
  timing.Finish(state);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
