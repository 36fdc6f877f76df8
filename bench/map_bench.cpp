// The map manager on a 128 x 128 map with 2,000 scene objects (1,800 floors, 200 ground objects
// over them): a build from the layout and a build at a game start from the map's save, each
// beside a bare pass that writes the same objects into a flat array; and a steady frame in which
// the 200 ground objects each move to another cell (re-registered, occupancy moved) followed by
// Update and LateUpdate, beside a bare loop that moves 200 plain records. allocs_per_frame counts
// the heap allocations of one steady frame (the target is 0). Ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "core/GridMap.h"
#include "data/save/SaveRecords.pb.h"
#include "data/tables/TileMapTable.h"
#include "data/team/TeamManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"
#include "world/tilemap/SpriteTileMap.h"

namespace {

using GM = varnos::Korbane::GridMap;
using varnos::SceneObjType;

constexpr int kSide = 128;
// With y = x + i / kColumns below, 1800 floors over 40 columns make 45 rows, so the farthest cell
// is (39, 39 + 44) = (39, 83), inside the 128 x 128 map. Changes to these counts must keep that
// corner below kSide.
constexpr int kColumns = 40;
constexpr int kFloors = 1800;
constexpr int kMovers = 200;

// The same record describes the scene that fills the layout table and is what the bare array build
// copies, so a field added here also makes that baseline dearer.
struct Record {
  std::int32_t key = 0;
  std::int32_t sprite = 0;
  SceneObjType type = SceneObjType::None;
};

varnos::SpriteTileMap* MakeMap(const char* name) {
  auto c = std::make_shared<engine::SpriteCollectionData>();
  c->name = "bench";
  // Three sprites, because the records use ids 0 and 1 for floors and 2 for ground objects. Each
  // is a quad one unit wide and half a unit high, made of the triangles 0-2-1 and 1-2-3.
  for (int i = 0; i < 3; ++i) {
    engine::SpriteDefinition d;
    d.name = "tile" + std::to_string(i);
    d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}};
    d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    d.indices = {0, 2, 1, 1, 2, 3};
    d.data = std::make_shared<varnos::GameSpriteDefinition>();
    c->spriteDefinitions.push_back(d);
  }
  auto* map = engine::GameObject::Create(name)->AddComponent<varnos::SpriteTileMap>();
  map->width = map->height = kSide;
  const char* names[] = {"Under", "Background", "Surface", "Obscured"};
  for (int i = 0; i < 4; ++i) {
    varnos::TileMapLayerSetting s;
    s.name = names[i];
    s.hash = 10 + i;
    map->data.Layers.push_back(s);
  }
  map->spriteCollection = c;
  // Comes last, once the size, the four layers and the sprite collection are set, so that the
  // build sees them all.
  map->ForceBuild();
  return map;
}

struct World {
  // Declared first so that it exists before the constructor creates game objects and, as members
  // are destroyed in reverse order, outlives the managers below.
  engine::Runtime runtime{std::make_shared<engine::ManualClock>()};
  varnos::SpriteTileMap* map = nullptr;
  varnos::SpriteTileMap* minMap = nullptr;
  std::unique_ptr<varnos::TeamManager> team;
  std::unique_ptr<varnos::SceneDataManager> data;
  std::shared_ptr<varnos::TileMapTable> layout = std::make_shared<varnos::TileMapTable>();
  std::shared_ptr<NFMsg::SaveTileMap> save;
  std::vector<Record> records;
  std::vector<Record> bare;

  World() {
    engine::Log::SetStderr(false);
    map = MakeMap("TileMap");
    minMap = MakeMap("MinMap");
    team = std::make_unique<varnos::TeamManager>();
    team->Init();
    data = std::make_unique<varnos::SceneDataManager>();
    data->Init();
    // Floors over 40 columns of cells (x, x .. x + 44), ground objects over the first 200.
    for (int i = 0; i < kFloors; ++i) {
      // Each column starts one cell further along y: i = 85 gives x = 5 and y = 5 + 2 = 7. No two
      // floors share a cell, since x and i / kColumns together identify i. A ground object takes
      // its floor's cell and differs in the first argument of GetPoint.
      const int x = i % kColumns, y = x + i / kColumns;
      records.push_back({GM::GetPoint(1, x, y), i % 2, SceneObjType::Floor});
      if (i < kMovers) records.push_back({GM::GetPoint(2, x, y), 2, SceneObjType::Surface});
    }
    for (const Record& r : records) {
      varnos::TileData t;
      t.id = r.key;
      t.spriteId = r.sprite;
      t.sceneObjType = r.type;
      layout->tileDatas.push_back(t);
      layout->initTiles.push_back(r.key);
    }
    layout->Init();
    // Room for the whole scene up front; clear() in BareBuild keeps the capacity, so that baseline
    // times the writes without any growth of the array.
    bare.reserve(records.size());
    // The map's save, as a first visit writes it.
    varnos::TileMapManager first;
    varnos::TileMapManager::SetCurrent(&first);
    first.InitData(map, minMap, "Bench", layout);
    first.StartScene(false);
    first.SaveScene();
    // This shared pointer keeps the save alive after the manager that wrote it is gone.
    save = first.mSaveTileMap;
    first.Destory();
    varnos::TileMapManager::SetCurrent(nullptr);
  }

  // Times the whole life of a manager, teardown included. SetCurrent is given the address of a
  // local, so the current manager has to be reset to null before the function returns.
  void Build(bool fromSave) {
    varnos::TileMapManager manager;
    varnos::TileMapManager::SetCurrent(&manager);
    manager.InitData(map, minMap, "Bench", layout);
    // Assigned after InitData and before StartScene, and in step with the flag: the save goes with
    // true, null goes with false.
    manager.mSaveTileMap = fromSave ? save : nullptr;
    manager.StartScene(fromSave);
    benchmark::DoNotOptimize(manager.sceneObjCount());
    manager.Destory();
    varnos::TileMapManager::SetCurrent(nullptr);
  }
  void BareBuild() {
    bare.clear();
    for (const Record& r : records) bare.push_back(r);
    benchmark::DoNotOptimize(bare.data());
  }
};

// Built on the first call and then shared. The benchmarks call it ahead of their timing loops, so
// the setup stays out of the measured time.
World& TheWorld() {
  static World world;
  return world;
}

void BM_BuildFromLayout(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) w.Build(false);
}
BENCHMARK(BM_BuildFromLayout)->Unit(benchmark::kMillisecond);

void BM_BuildFromSave(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) w.Build(true);
}
BENCHMARK(BM_BuildFromSave)->Unit(benchmark::kMillisecond);

void BM_BareArrayBuild(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) w.BareBuild();
}
BENCHMARK(BM_BareArrayBuild)->Unit(benchmark::kMillisecond);

void BM_MovingFrame(benchmark::State& state) {
  World& w = TheWorld();
  varnos::TileMapManager manager;
  varnos::TileMapManager::SetCurrent(&manager);
  manager.InitData(w.map, w.minMap, "Bench", w.layout);
  manager.mSaveTileMap = nullptr;
  manager.StartScene(false);
  std::vector<varnos::SceneObj*> movers;
  manager.GetSceneObjs(SceneObjType::Surface, [&](varnos::SceneObj* o) { movers.push_back(o); });
  std::vector<engine::Vector3> places[2];
  // Both positions are worked out ahead, so a frame does not pay for the conversion. Slot 0 is the
  // starting cell and slot 1 the next one in y: the object of i = 5 goes between (5, 5) and (5,
  // 6), and (5, 6) is also where the object of i = 45 starts.
  for (varnos::SceneObj* o : movers) {
    places[0].push_back(w.map->CoordinateToPostion(o->xPos(), o->yPos()));
    places[1].push_back(w.map->CoordinateToPostion(o->xPos(), o->yPos() + 1));
  }
  int side = 0;
  auto frame = [&] {
    // Flipping the slot makes each frame a real change of cell. The first warm frame goes to slot
    // 1 and the second back to slot 0, so the timed loop begins with the objects at their starting
    // cells.
    side ^= 1;
    for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(places[side][i]);
    manager.Update();
    manager.LateUpdate();
  };
  // Warm: every cell a mover visits has its registry entry.
  frame();
  frame();
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    // Allocations() is read as a running total, so only the difference across the frame counts.
    const long long before = bench::Allocations();
    frame();
    allocations += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  manager.Destory();
  varnos::TileMapManager::SetCurrent(nullptr);
}
BENCHMARK(BM_MovingFrame)->Unit(benchmark::kMicrosecond);

void BM_BareMovingLoop(benchmark::State& state) {
  std::vector<Record> movers(kMovers);
  for (int i = 0; i < kMovers; ++i) movers[static_cast<std::size_t>(i)].key = GM::GetPoint(2, i, i);
  int side = 0;
  for (auto _ : state) {
    // Odd passes add 1 to y and even ones take it off, so a record that starts at (7, 7)
    // alternates between y = 8 and y = 7 and does not drift, however many iterations run.
    side ^= 1;
    for (Record& r : movers)
      r.key = GM::GetPoint(2, GM::GetX(r.key), GM::GetY(r.key) + (side ? 1 : -1));
    benchmark::DoNotOptimize(movers.data());
  }
}
BENCHMARK(BM_BareMovingLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the runs go through the ratio reporter. Its pairs
// name the measured benchmark first and the baseline second, as plain strings, so a renamed
// benchmark must be renamed here as well.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(
      std::vector<bench::RatioReporter::Ratio>{{"BM_BuildFromLayout", "BM_BareArrayBuild"},
                                               {"BM_BuildFromSave", "BM_BareArrayBuild"},
                                               {"BM_MovingFrame", "BM_BareMovingLoop"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
