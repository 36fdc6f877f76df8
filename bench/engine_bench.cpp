// Cost of the frame loop per scheduled component, and of reading world placements in deep and
// wide hierarchies.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Transform.h"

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

// ---- world placement ----

constexpr int kDepth = 15;
constexpr int kTreeCount = 5'000;

void ReportPer(benchmark::State& state, int items) {
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// A root with a chain of kDepth descendants, each offset, turned and scaled a little.
engine::Transform* Chain() {
  engine::Transform* at = engine::GameObject::Create("d0")->transform();
  for (int i = 1; i <= kDepth; ++i) {
    at = engine::GameObject::Create("d", at)->transform();
    at->SetLocalPosition({1, 0.5f, 0});
    at->SetLocalEulerAngles({0, 0, 5});
    at->SetLocalScale({1.01f, 1.01f, 1});
  }
  return at;
}

// The leaf's world position, read again and again while nothing moves.
void BM_WorldPositionDepth15(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClock>();
  engine::Runtime rt(clock);
  engine::Transform* leaf = Chain();
  for (auto _ : state) benchmark::DoNotOptimize(leaf->position());
  ReportPer(state, 1);
}
BENCHMARK(BM_WorldPositionDepth15);

// Ten wide at each level; every transform in breadth order.
std::vector<engine::Transform*> Tree(int count) {
  std::vector<engine::Transform*> all{engine::GameObject::Create("root")->transform()};
  for (std::size_t parent = 0; static_cast<int>(all.size()) < count; ++parent) {
    for (int k = 0; k < 10 && static_cast<int>(all.size()) < count; ++k) {
      engine::Transform* t = engine::GameObject::Create("n", all[parent])->transform();
      t->SetLocalPosition({static_cast<float>(k), 1, 0});
      all.push_back(t);
    }
  }
  return all;
}

// The root moves, then every object's world position is read: a map view after a scroll.
void BM_TreeMovedAndRead(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClock>();
  engine::Runtime rt(clock);
  std::vector<engine::Transform*> all = Tree(kTreeCount);
  float x = 0;
  for (auto _ : state) {
    x += 1;
    all[0]->SetLocalPosition({x, 0, 0});
    for (engine::Transform* t : all) benchmark::DoNotOptimize(t->position());
  }
  ReportPer(state, kTreeCount);
}
BENCHMARK(BM_TreeMovedAndRead);

// Baseline: one point placed by a stored matrix per item, in a plain array, no engine.
void BM_BaselinePointPlacement(benchmark::State& state) {
  std::vector<engine::Matrix4x4> matrices(
      kTreeCount, engine::Matrix4x4::TRS({1, 2, 3}, engine::Quaternion::Euler(0, 0, 5), {1, 1, 1}));
  for (auto _ : state) {
    for (const engine::Matrix4x4& m : matrices)
      benchmark::DoNotOptimize(m.MultiplyPoint3x4({0, 0, 0}));
  }
  ReportPer(state, kTreeCount);
}
BENCHMARK(BM_BaselinePointPlacement);

}  // namespace

BENCHMARK_MAIN();
