// The sliding puzzle's solver from one of the two hardest boards (31 moves; the search visits
// the states up to the solved board, run in the frame of the help reply) beside a bare pass that
// writes as many entries into a flat array; and the guide manager's tick: its steady tick while a
// step is shown on the sample window and 20 more groups wait for windows that are not open, and
// its evaluation of those 20 groups after a window opened or closed, beside a bare loop over 20
// groups, with the allocations of each. Ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "core/MainGame.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TextRows.h"
#include "data/team/TeamManager.h"
#include "features/guide/GuideManager.h"
#include "features/guide/NinePuzzle.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "ui/window/SampleWindow.h"
#include "ui/window/UIManager.h"

namespace {

const varnos::NinePuzzle::Board kHardest{8, 6, 7, 2, 5, 4, 3, 9, 1};

void BM_NineSolveHardest(benchmark::State& state) {
  varnos::NinePuzzle puzzle;
  std::size_t visited = 0;
  for (auto _ : state) {
    bool found = puzzle.BFS(kHardest);
    benchmark::DoNotOptimize(found);
    visited = puzzle.visited();
  }
  state.counters["states"] = static_cast<double>(visited);
}
BENCHMARK(BM_NineSolveHardest)->Unit(benchmark::kMillisecond);

void BM_FlatArrayWrites(benchmark::State& state) {
  varnos::NinePuzzle puzzle;
  puzzle.BFS(kHardest);
  const std::size_t count = puzzle.visited();
  std::vector<varnos::NinePuzzle::BFSNode> flat(362880);
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i)
      flat[(i * 7919) % flat.size()] = {static_cast<std::int32_t>(i),
                                        static_cast<std::int32_t>(i & 7)};
    benchmark::DoNotOptimize(flat.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FlatArrayWrites)->Unit(benchmark::kMillisecond);

constexpr int kGroups = 20;

// The sample window open, a team in the town and 21 guide groups of one click step each: group 1
// points at the sample window's title, groups 2 to 21 at windows that are not open. `guide`
// shows group 1's step; `waiting` has group 1 finished and only the 20 waiting groups.
struct GuideWorld {
  GuideWorld() : clock(std::make_shared<engine::ManualClock>()), runtime(clock) {
    engine::Log::SetStderr(false);
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::GameObject* root = engine::GameObject::Create("MainGame");
    root->AddComponent<varnos::MainGame>();
    runtime.SetRootObject(root);
    loader = root->AddComponent<varnos::LoaderManager>();
    runtime.Frame();
    auto steps = std::make_shared<varnos::GuideTable>();
    auto groups = std::make_shared<varnos::GuideGroupTable>();
    for (int i = 1; i <= kGroups + 1; ++i) {
      varnos::GuideData step;
      step.id = i * 100;
      step.type = 1;
      step.wndName = i == 1 ? "SampleWindow" : "GuideBenchWindow" + std::to_string(i);
      step.uiPath = "Content/Title";
      steps->itemList.push_back(step);
      varnos::GuideGroupData group;
      group.id = i;
      group.startid = step.id;
      group.endid = step.id;
      groups->itemList.push_back(group);
    }
    loader->LoadIntConfig<varnos::GuideTable>(steps, &varnos::GuideData::id);
    loader->LoadIntConfig<varnos::GuideGroupTable>(groups, &varnos::GuideGroupData::id);
    team = std::make_unique<varnos::TeamManager>();
    team->Init();
    team->nowSceneName = "Town";
    varnos::UIManager::Instance()->OpenWindowByParamList<varnos::SampleWindow>(
        varnos::MyWindow::ParamList{std::string("Sample")});
    // The window's opening plays on the clock.
    for (int i = 0; i < 60; ++i) {
      clock->Advance(1.0 / 60);
      runtime.Frame();
    }
    waiting = std::make_unique<varnos::GuideManager>();
    waiting->Init();
    waiting->UpdateFinishGuide(std::vector<std::int32_t>{1});
    waiting->ReSetGuide();
    guide = std::make_unique<varnos::GuideManager>();
    guide->Init();
    guide->ReSetGuide();
    guide->OnUpdate();
    guide->OnUpdate();
  }

  std::shared_ptr<engine::ManualClock> clock;
  engine::Runtime runtime;
  varnos::LoaderManager* loader = nullptr;
  std::unique_ptr<varnos::TeamManager> team;
  std::unique_ptr<varnos::GuideManager> guide;
  std::unique_ptr<varnos::GuideManager> waiting;
};

GuideWorld& TheGuideWorld() {
  static GuideWorld world;
  return world;
}

bool Shown(const GuideWorld& w) {
  const varnos::GuideInfo* now = w.guide->nowGuide();
  return now && now->guide && now->guide->hasShow() &&
         w.guide->activeGuides().size() == kGroups + 1;
}

// The tick of every frame: the shown step's time-out and close tests.
void BM_GuideSteadyTick(benchmark::State& state) {
  GuideWorld& w = TheGuideWorld();
  if (!Shown(w)) {
    state.SkipWithError("the first group's step is not shown");
    return;
  }
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = bench::Allocations();
    w.guide->OnUpdate();
    allocs += bench::Allocations() - before;
  }
  state.counters["allocs_per_tick"] = static_cast<double>(allocs) / state.iterations();
}
BENCHMARK(BM_GuideSteadyTick);

// A window opened or closed: the two-tick wait, then each of the 20 groups asked whether it can
// show (none can).
void BM_GuideEvaluateTwentyGroups(benchmark::State& state) {
  GuideWorld& w = TheGuideWorld();
  if (w.waiting->activeGuides().size() != kGroups || w.waiting->nowGuide()) {
    state.SkipWithError("the 20 waiting groups are not in place");
    return;
  }
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = bench::Allocations();
    w.waiting->UpdateGuide();
    w.waiting->OnUpdate();
    w.waiting->OnUpdate();
    allocs += bench::Allocations() - before;
  }
  if (w.waiting->nowGuide()) state.SkipWithError("a waiting group showed");
  state.counters["allocs_per_evaluation"] = static_cast<double>(allocs) / state.iterations();
}
BENCHMARK(BM_GuideEvaluateTwentyGroups);

// Baseline: a loop over 20 groups asking each through a virtual call whether it can show.
struct BareGroup {
  virtual ~BareGroup() = default;
  virtual bool CanShow() const { return shown; }
  bool shown = false;
};

void BM_BareLoopOverTwentyGroups(benchmark::State& state) {
  std::vector<std::unique_ptr<BareGroup>> groups;
  for (int i = 0; i < kGroups; ++i) groups.push_back(std::make_unique<BareGroup>());
  for (auto _ : state) {
    int showing = 0;
    for (const auto& g : groups) {
      benchmark::DoNotOptimize(g.get());
      showing += g->CanShow() ? 1 : 0;
    }
    benchmark::DoNotOptimize(showing);
  }
}
BENCHMARK(BM_BareLoopOverTwentyGroups);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Ratio>{
      {"BM_NineSolveHardest", "BM_FlatArrayWrites"},
      {"BM_GuideSteadyTick", "BM_BareLoopOverTwentyGroups"},
      {"BM_GuideEvaluateTwentyGroups", "BM_BareLoopOverTwentyGroups"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
