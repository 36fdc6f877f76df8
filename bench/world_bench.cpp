// Path queries on a generated maze: 10,000 searches of the map's path finder, each from a floor
// cell with a random facing to a floor cell at most 9 cells away (some unreachable within the
// bound), beside a bare pass of the same walk test over the same 19 x 19 blocks, run in the same
// iteration: the reported time is the searches' alone, bare_ms the bare pass's per iteration,
// and vs_bare the one over the other.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "core/MoveDirection.h"
#include "world/grid/FindPath.h"

namespace {

using varnos::FindPath;
using varnos::MoveDirection;
using varnos::XyNode;

constexpr int kSide = 128;
constexpr int kQueries = 10000;

// A 128 x 128 maze: a seeded depth-first carve over the odd cells (with an explicit stack),
// then one wall in eight knocked through so that there are loops and ties as on real maps.
struct Maze {
  std::vector<std::uint8_t> floor = std::vector<std::uint8_t>(kSide * kSide, 0);
  std::vector<XyNode> floors;

  struct Query {
    XyNode start, target;
    MoveDirection facing;
  };
  std::vector<Query> queries;

  bool Walkable(const XyNode& n) const {
    return n.x >= 0 && n.y >= 0 && n.x < kSide && n.y < kSide && floor[n.y * kSide + n.x] != 0;
  }

  Maze() {
    std::mt19937 r(20240611);
    auto set = [&](int x, int y) { floor[y * kSide + x] = 1; };
    std::vector<std::pair<int, int>> stack{{1, 1}};
    set(1, 1);
    const std::array<std::pair<int, int>, 4> steps{{{0, 2}, {2, 0}, {0, -2}, {-2, 0}}};
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      std::array<std::pair<int, int>, 4> open{};
      int count = 0;
      for (auto [dx, dy] : steps) {
        int nx = x + dx, ny = y + dy;
        if (nx > 0 && ny > 0 && nx < kSide - 1 && ny < kSide - 1 && !floor[ny * kSide + nx]) {
          open[count++] = {dx, dy};
        }
      }
      if (count == 0) {
        stack.pop_back();
        continue;
      }
      auto [dx, dy] = open[r() % count];
      set(x + dx / 2, y + dy / 2);
      set(x + dx, y + dy);
      stack.push_back({x + dx, y + dy});
    }
    for (int y = 1; y < kSide - 1; ++y) {
      for (int x = 1; x < kSide - 1; ++x) {
        if (!floor[y * kSide + x] && r() % 8 == 0) set(x, y);
      }
    }
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (floor[y * kSide + x]) floors.push_back({x, y});
      }
    }
    std::uniform_int_distribution<int> offset(-9, 9);
    while (static_cast<int>(queries.size()) < kQueries) {
      XyNode s = floors[r() % floors.size()];
      XyNode t{s.x + offset(r), s.y + offset(r)};
      if (!Walkable(t)) continue;
      queries.push_back({s, t, static_cast<MoveDirection>(r() % 4)});
    }
  }
};

const Maze& TheMaze() {
  static Maze maze;
  return maze;
}

// The walk test over every cell of each query's block, once.
double BarePass(const Maze& m) {
  auto start = std::chrono::steady_clock::now();
  int walkable = 0;
  for (const Maze::Query& q : m.queries) {
    for (int dx = -FindPath::kRange; dx <= FindPath::kRange; ++dx) {
      for (int dy = -FindPath::kRange; dy <= FindPath::kRange; ++dy) {
        walkable += m.Walkable({q.start.x + dx, q.start.y + dy}) ? 1 : 0;
      }
    }
  }
  benchmark::DoNotOptimize(walkable);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BareBlockPass(benchmark::State& state) {
  const Maze& m = TheMaze();
  for (auto _ : state) BarePass(m);
  state.SetItemsProcessed(state.iterations() * kQueries);
}

void PathQueries(benchmark::State& state) {
  const Maze& m = TheMaze();
  double searchTime = 0, bareTime = 0;
  int found = 0;
  std::size_t cells = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (const Maze::Query& q : m.queries) {
      auto path = FindPath::Find(q.start.x, q.start.y, q.facing, q.target.x, q.target.y,
                                 [&m](const XyNode& n) { return m.Walkable(n); });
      if (path) {
        ++found;
        cells += path->size();
      }
      benchmark::DoNotOptimize(path);
    }
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    searchTime += t;
    state.SetIterationTime(t);
    bareTime += BarePass(m);
  }
  state.counters["bare_ms"] = bareTime * 1e3 / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kQueries);
  state.counters["vs_bare"] = bareTime > 0 ? searchTime / bareTime : 0;
  state.counters["found"] =
      static_cast<double>(found) / static_cast<double>(state.iterations()) / kQueries;
  state.counters["path_cells"] = found > 0 ? static_cast<double>(cells) / found : 0;
}

}  // namespace

BENCHMARK(BareBlockPass)->Unit(benchmark::kMillisecond);
BENCHMARK(PathQueries)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
