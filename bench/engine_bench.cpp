// Cost of the frame loop per scheduled component.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace {

constexpr int kCount = 10'000;

class Ticker : public engine::Component {
  ENGINE_COMPONENT(Ticker, engine::Component)
 public:
  void Update() override {}
};

void Report(benchmark::State& state) {
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(kCount),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RunFrames(benchmark::State& state, engine::Runtime& rt, engine::ManualClock& clock) {
  clock.Advance(0.016);
  rt.Frame();  // starts everything
  for (auto _ : state) {
    clock.Advance(0.016);
    rt.Frame();
  }
  Report(state);
}

void BM_FrameFlat(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClock>();
  engine::Runtime rt(clock);
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("o")->AddComponent<Ticker>();
  RunFrames(state, rt, *clock);
}
BENCHMARK(BM_FrameFlat);

void BM_FrameHierarchy(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClock>();
  engine::Runtime rt(clock);
  // A tree ten wide at each level, 10,000 objects in all, one component each.
  std::vector<engine::Transform*> level{engine::GameObject::Create("root")->transform()};
  level[0]->gameObject()->AddComponent<Ticker>();
  int made = 1;
  while (made < kCount) {
    std::vector<engine::Transform*> next;
    for (engine::Transform* parent : level) {
      for (int k = 0; k < 10 && made < kCount; ++k, ++made) {
        engine::GameObject* go = engine::GameObject::Create("n", parent);
        go->AddComponent<Ticker>();
        next.push_back(go->transform());
      }
    }
    level = std::move(next);
  }
  RunFrames(state, rt, *clock);
}
BENCHMARK(BM_FrameHierarchy);

// Baseline: the same number of virtual calls on a plain array, no engine.
struct Plain {
  virtual ~Plain() = default;
  virtual void Update() {}
};
struct PlainTicker : Plain {
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_BaselineVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> items;
  for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<PlainTicker>());
  for (auto _ : state) {
    for (auto& p : items) p->Update();
  }
  Report(state);
}
BENCHMARK(BM_BaselineVirtualCalls);

}  // namespace

BENCHMARK_MAIN();
