// The tile map of a 128 x 128 map with three layers: a full build (chunks, meshes, colliders),
// a rebuild after one tile changed, and opening one fog-of-war corner (the colour-free UV
// re-upload of one mask chunk). Each runs beside a bare pass over the same cells in the same
// iteration: the reported time is the work's alone, bare_ms the bare pass's per iteration, and
// vs_bare the one over the other. bytes_per_cell is the built map's mesh and tile storage over
// its cells.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/tilemap/TileMapMask.h"

namespace {

constexpr int kSide = 128;

std::shared_ptr<engine::SpriteCollectionData> Collection() {
  auto c = std::make_shared<engine::SpriteCollectionData>();
  c->name = "bench";
  for (int i = 0; i < 4; ++i) {
    engine::SpriteDefinition d;
    d.name = "tile" + std::to_string(i);
    d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}};
    d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    d.indices = {0, 2, 1, 1, 2, 3};
    if (i == 3) {
      d.colliderType = engine::SpriteColliderType::Box;
      d.colliderVertices = {{0.5f, 0.25f, 0}, {0.5f, 0.25f, 0}};
    }
    c->spriteDefinitions.push_back(d);
  }
  return c;
}

struct Map {
  engine::Runtime runtime{std::make_shared<engine::ManualClock>()};
  engine::GameObject* go = nullptr;
  varnos::SpriteTileMap* map = nullptr;
  std::vector<std::int32_t> bare = std::vector<std::int32_t>(kSide * kSide * 3, 0);

  Map() {
    engine::Log::SetStderr(false);
    go = engine::GameObject::Create("TileMap");
    map = go->AddComponent<varnos::SpriteTileMap>();
    map->width = map->height = kSide;
    const char* names[] = {"Background", "Surface", "Obscured"};
    for (int i = 0; i < 3; ++i) {
      varnos::TileMapLayerSetting s;
      s.name = names[i];
      s.hash = i + 1;
      s.generateCollider = i == 2;
      map->data.Layers.push_back(s);
    }
    map->spriteCollection = Collection();
    map->ForceBuild();
    for (int l = 0; l < 3; ++l)
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
          if (l == 0 || (x + y + l) % 3 == 0) map->SetTile(x, y, l, l == 2 ? 3 : (x * y + l) % 3);
  }
  // The same cells visited with a plain write of a value each.
  void BarePass() {
    for (int l = 0; l < 3; ++l)
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          std::int32_t v = 0;
          map->GetRawTileValue(x, y, l, v);
          bare[static_cast<std::size_t>((l * kSide + y) * kSide + x)] = v + 1;
        }
    benchmark::DoNotOptimize(bare.data());
  }
};

template <class F>
double Seconds(F&& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The work's time as the iteration's, the bare pass's apart.
void Report(benchmark::State& state, double work, double bare) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = n > 0 ? bare * 1e3 / n : 0;
  state.counters["vs_bare"] = bare > 0 ? work / bare : 0;
}

void TileMapBuild(benchmark::State& state) {
  Map m;
  double work = 0, bare = 0;
  for (auto _ : state) {
    const double t = Seconds([&] { m.map->ForceBuild(); });
    work += t;
    state.SetIterationTime(t);
    bare += Seconds([&] { m.BarePass(); });
  }
  Report(state, work, bare);
  std::size_t bytes = 0;
  for (const auto& l : m.map->layers)
    for (const auto& c : l.chunks) {
      bytes +=
          c.spriteIds.size() * 4 + c.mVerticesRuntime.capacity() * sizeof(c.mVerticesRuntime[0]);
      bytes += c.meshVertices.size() * (12 + 4 + 8 + 8) * 2;  // the lists and the mesh's copy
      for (const auto& v : c.verticesIndexs) bytes += sizeof(v) + v.originalVector.size() * 12;
      for (const auto& i : c.meshIndices) bytes += i.size() * 4 * 2;
    }
  state.counters["bytes_per_cell"] = static_cast<double>(bytes) / (kSide * kSide);
}

void TileMapRebuildOneTile(benchmark::State& state) {
  Map m;
  m.map->ForceBuild();
  double work = 0, bare = 0;
  int i = 0;
  for (auto _ : state) {
    const double t = Seconds([&] {
      m.map->SetTile(40, 40, 0, (i++) % 3);
      m.map->Build();
    });
    work += t;
    state.SetIterationTime(t);
    bare += Seconds([&] { m.BarePass(); });
  }
  Report(state, work, bare);
}

void FogOpenOneCell(benchmark::State& state) {
  Map m;
  auto* maskGo = engine::GameObject::Create("blackMask", m.go->transform());
  auto* mask = maskGo->AddComponent<varnos::TileMapMask>();
  mask->GenerateMesh(m.map);
  double work = 0, bare = 0;
  bool open = true;
  for (auto _ : state) {
    const double t = Seconds([&] {
      mask->SetTileOpen(60, 70, open);
      mask->Build();
    });
    work += t;
    state.SetIterationTime(t);
    open = !open;
    bare += Seconds([&] { m.BarePass(); });
  }
  Report(state, work, bare);
}

}  // namespace

BENCHMARK(TileMapBuild)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(TileMapRebuildOneTile)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(FogOpenOneCell)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
