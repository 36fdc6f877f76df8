// Cost of building and playing the node tree of a camp's round (a parallel node holding one
// turn sequence per actor, each of instant leaves) from a warm node pool, and the allocations it
// makes, beside the same tree made of freshly allocated nodes and dropped after playing.
#include <benchmark/benchmark.h>

#include <memory>

#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/PerformNode.h"
#include "abilities/perform/SequenceNode.h"
#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "core/pools/NodePool.h"
#include "platform/base/Clock.h"
#include "platform/objects/Runtime.h"

namespace {

constexpr int kActors = 8;
constexpr int kLeaves = 12;

class Leaf : public varnos::PerformNode {
 protected:
  varnos::ActionResult OnExcute() override { return varnos::ActionResult::Success; }
};

template <class T>
std::unique_ptr<T> Pooled() {
  return varnos::NodePool::GetNode<T>();
}
template <class T>
std::unique_ptr<T> Fresh() {
  return std::make_unique<T>();
}

// Builds the round's tree with the maker and plays it to the end.
template <std::unique_ptr<varnos::ParallelNode> (*MakeRoot)(),
          std::unique_ptr<varnos::SequenceNode> (*MakeTurn)(), std::unique_ptr<Leaf> (*MakeLeaf)()>
std::unique_ptr<varnos::ParallelNode> PlayRound() {
  auto root = MakeRoot();
  for (int a = 0; a < kActors; ++a) {
    auto turn = MakeTurn();
    for (int l = 0; l < kLeaves; ++l) turn->AddNode(MakeLeaf());
    root->AddNode(std::move(turn));
  }
  while (!varnos::IsFinished(root->RunNode())) {
  }
  return root;
}

void Report(benchmark::State& state, long long allocations) {
  state.counters["allocs_per_round"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_PooledRound(benchmark::State& state) {
  engine::Runtime rt(std::make_shared<engine::ManualClock>());
  // One round warms the pool.
  varnos::NodePool::ReplacePool(
      PlayRound<Pooled<varnos::ParallelNode>, Pooled<varnos::SequenceNode>, Pooled<Leaf>>());
  long long allocations = 0;
  for (auto _ : state) {
    long long before = bench::Allocations();
    varnos::NodePool::ReplacePool(
        PlayRound<Pooled<varnos::ParallelNode>, Pooled<varnos::SequenceNode>, Pooled<Leaf>>());
    allocations += bench::Allocations() - before;
  }
  Report(state, allocations);
}
BENCHMARK(BM_PooledRound);

// Baseline: the same tree of new nodes, destroyed after playing (its children are given back to
// the pool by their composites, so the pool is cleared each round to keep it from growing).
void BM_FreshRound(benchmark::State& state) {
  engine::Runtime rt(std::make_shared<engine::ManualClock>());
  long long allocations = 0;
  for (auto _ : state) {
    long long before = bench::Allocations();
    auto root = PlayRound<Fresh<varnos::ParallelNode>, Fresh<varnos::SequenceNode>, Fresh<Leaf>>();
    root.reset();
    varnos::NodePool::ClearPool();
    allocations += bench::Allocations() - before;
  }
  Report(state, allocations);
}
BENCHMARK(BM_FreshRound);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(
      std::vector<bench::RatioReporter::Ratio>{{"BM_PooledRound", "BM_FreshRound"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
