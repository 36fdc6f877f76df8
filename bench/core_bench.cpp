// Cost of one tick of the tween scheduler and of the timer service, per tween or timer, and the
// allocations they make in a steady state (counted by a global operator new).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "platform/base/Clock.h"
#include "platform/objects/Runtime.h"

namespace {

constexpr int kCount = 10'000;

// A runtime whose frames only advance the clock; the measured ticks run outside them.
struct Clocked {
  Clocked() : clock(std::make_shared<engine::ManualClock>()), rt(clock) {}
  void Advance() {
    clock->Advance(1.0 / 60);
    rt.Frame();
  }
  void NextFrame(benchmark::State& state) {
    state.PauseTiming();
    Advance();
    state.ResumeTiming();
  }
  std::shared_ptr<engine::ManualClock> clock;
  engine::Runtime rt;
};

void Report(benchmark::State& state, long long allocations) {
  state.counters["ns_per_item"] = benchmark::Counter(
      static_cast<double>(kCount),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_tick"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Runs ticks; allocations are counted over the timed ticks only, after one warm-up tick.
template <class Tick>
void RunTicks(benchmark::State& state, Clocked& c, Tick tick) {
  c.Advance();
  tick();
  long long allocations = 0;
  for (auto _ : state) {
    c.NextFrame(state);
    long long before = bench::Allocations();
    tick();
    allocations += bench::Allocations() - before;
  }
  Report(state, allocations);
}

void BM_CurveTickFloatTweens(benchmark::State& state) {
  Clocked c;
  std::vector<float> values(kCount);
  for (int i = 0; i < kCount; ++i) {
    float* slot = &values[i];
    varnos::Curve::StartCurve(varnos::Ease::Type::QuadOut, 0.0f, 100.0f, 1e6f,
                              [slot](float v) { *slot = v; });
  }
  RunTicks(state, c, [] { varnos::Curve::Tick(); });
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_CurveTickFloatTweens);

void BM_CurveTickVectorTweensBound(benchmark::State& state) {
  Clocked c;
  engine::GameObject* go = engine::GameObject::Create("bound");
  std::vector<engine::Vector3> values(kCount);
  for (int i = 0; i < kCount; ++i) {
    engine::Vector3* slot = &values[i];
    varnos::Curve::StartCurve(go, varnos::Ease::Type::BackOut, engine::Vector3(),
                              engine::Vector3(1, 2, 3), 1e6f,
                              [slot](engine::Vector3 v) { *slot = v; });
  }
  RunTicks(state, c, [] { varnos::Curve::Tick(); });
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_CurveTickVectorTweensBound);

void BM_TimerTickWaiting(benchmark::State& state) {
  Clocked c;
  long long fired = 0;
  for (int i = 0; i < kCount; ++i)
    varnos::TimerManager::StartTimer(1e6f, varnos::TimeMode::Loop, [&fired] { ++fired; });
  RunTicks(state, c, [] { varnos::TimerManager::Tick(); });
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimerTickWaiting);

void BM_TimerTickFiringEveryTick(benchmark::State& state) {
  Clocked c;
  long long fired = 0;
  for (int i = 0; i < kCount / 2; ++i) {
    varnos::TimerManager::StartTimer(0.0f, varnos::TimeMode::Loop, [&fired] { ++fired; });
    varnos::TimerManager::StartFramer(0, varnos::TimeMode::Loop, [&fired] { ++fired; });
  }
  RunTicks(state, c, [] { varnos::TimerManager::Tick(); });
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimerTickFiringEveryTick);

// Starting and ending tweens and timers once the pools are warm: callbacks small enough for
// std::function's own storage, so any allocation would be the scheduler's.
void BM_CurveStartAndCancel(benchmark::State& state) {
  Clocked c;  // the scheduler is the runtime's
  float sink = 0;
  std::vector<std::int64_t> ids(kCount);
  auto round = [&] {
    for (int i = 0; i < kCount; ++i) {
      ids[i] = varnos::Curve::GenerInstanceID();
      varnos::Curve::StartCurve(ids[i], varnos::Ease::Type::Linear, 0.0f, 1.0f, 1.0f,
                                [&sink](float v) { sink = v; });
    }
    varnos::Curve::RemoverCurve(ids);
  };
  round();
  long long allocations = 0;
  for (auto _ : state) {
    long long before = bench::Allocations();
    round();
    allocations += bench::Allocations() - before;
  }
  Report(state, allocations);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_CurveStartAndCancel);

void BM_TimerStartAndRemove(benchmark::State& state) {
  Clocked c;  // the timers are the runtime's
  long long fired = 0;
  std::vector<std::int64_t> ids(kCount);
  auto round = [&] {
    for (int i = 0; i < kCount; ++i)
      ids[i] =
          varnos::TimerManager::StartTimer(1.0f, varnos::TimeMode::Once, [&fired] { ++fired; });
    varnos::TimerManager::Removers(ids);
  };
  round();
  long long allocations = 0;
  for (auto _ : state) {
    long long before = bench::Allocations();
    round();
    allocations += bench::Allocations() - before;
  }
  Report(state, allocations);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimerStartAndRemove);

// Baseline: the same number of calls through std::function on a plain array.
void BM_BaselineFunctionCalls(benchmark::State& state) {
  std::vector<float> values(kCount);
  std::vector<std::function<void(float)>> calls;
  for (int i = 0; i < kCount; ++i) {
    float* slot = &values[i];
    calls.emplace_back([slot](float v) { *slot = v; });
  }
  float t = 0;
  long long allocations = 0;
  for (auto _ : state) {
    long long before = bench::Allocations();
    t += 0.001f;
    for (auto& f : calls) f(t);
    allocations += bench::Allocations() - before;
    benchmark::ClobberMemory();
  }
  Report(state, allocations);
}
BENCHMARK(BM_BaselineFunctionCalls);

}  // namespace

BENCHMARK_MAIN();
