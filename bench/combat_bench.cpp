// Combat on a 128 x 128 map with 200 mobs drawn as models: planning one enemy round (every mob
// decides its turn and books it in the ledgers; the tree is handed over, its first step taken)
// beside a bare loop that visits the same mobs and their four neighbour cells in the occupancy
// index; and a headless frame while a round plays, seen by a camera over the mobs on the
// recording back end (the clock, the actors and their head bars, the round's tree, the draw
// list): each round every mob walks a cell back to its home, which moves between two cells from
// one round to the next, and only the frames of its walk are timed (the planning before each
// round is not). Its baseline walks the same 200 mobs, reading each one's cell and place.
// allocs_per_frame counts the heap allocations of one playing frame (the target is 0). Ratios
// are printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "combat/CombatRound.h"
#include "core/GridMap.h"
#include "core/Utils.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TableReader.h"
#include "data/tables/TileMapTable.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "platform/base/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/tilemap/SpriteTileMap.h"

namespace {

constexpr int kSide = 128;
constexpr int kColumns = 40;
constexpr int kRows = 45;
constexpr int kMobs = 200;
constexpr double kFrame = 1.0 / 60;

varnos::SpriteTileMap* MakeMap(const char* name) {
  auto c = std::make_shared<engine::SpriteCollectionData>();
  c->name = "bench";
  engine::SpriteDefinition d;
  d.name = "floor";
  d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}};
  d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  d.indices = {0, 2, 1, 1, 2, 3};
  d.data = std::make_shared<varnos::GameSpriteDefinition>();
  c->spriteDefinitions.push_back(d);
  auto* map = engine::GameObject::Create(name)->AddComponent<varnos::SpriteTileMap>();
  map->width = map->height = kSide;
  map->data.tileSize = {1, 0.5f, 1};
  map->data.tileType = 1;
  const char* names[] = {"Under", "Background", "Surface", "Obscured"};
  for (int i = 0; i < 4; ++i) {
    varnos::TileMapLayerSetting s;
    s.name = names[i];
    s.hash = 10 + i;
    map->data.Layers.push_back(s);
  }
  map->spriteCollection = c;
  map->ForceBuild();
  return map;
}

template <class Table>
void Load(varnos::LoaderManager& loader, const char* json) {
  using Row = typename Table::RowType;
  loader.LoadIntConfig<Table>(varnos::TableReader::Read<Table>(json, "bench"), &Row::id,
                              varnos::LoaderManager::kInit);
}

// One map and, when asked, its mobs, with the round controller of the map.
struct Scene {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Runtime runtime{clock};
  varnos::SpriteTileMap* map = nullptr;
  std::unique_ptr<varnos::TeamManager> team;
  std::unique_ptr<varnos::SceneDataManager> data;
  std::unique_ptr<varnos::TileMapManager> manager;
  std::optional<varnos::CombatRound> combat;
  std::vector<varnos::Actor*> mobs;
  std::vector<std::int32_t> homes;  // each mob's cell of birth
  engine::Camera* camera = nullptr;
  bool away = false;  // the mobs' homes are the cells right of their births this round

  explicit Scene(bool withMobs) {
    engine::Log::SetStderr(false);
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    auto* root = engine::GameObject::Create("root");
    auto* loader = root->AddComponent<varnos::LoaderManager>();
    Load<varnos::ModelTable>(*loader, R"({"itemList": [{"id": 1, "modelType": "model3D",
        "actorPath": "Partner/Aldric", "attackType": "Common", "attackRange": 1}]})");
    Load<varnos::PropertyTable>(
        *loader, R"({"itemList": [{"id": 1, "MaxHp": 1000, "PhysicalAttack": 100}]})");
    Load<varnos::MobTable>(*loader, R"({"itemList": [{"id": 1, "modelID": 1, "propertyId": 1,
        "level": 3, "trackRange": 3}]})");
    varnos::GameUtils::Init();
    map = MakeMap("TileMap");
    varnos::Utils::getTileMap = [this]() -> varnos::ITileMap* { return map; };
    team = std::make_unique<varnos::TeamManager>();
    team->Init();
    data = std::make_unique<varnos::SceneDataManager>();
    data->Init();
    auto layout = std::make_shared<varnos::TileMapTable>();
    layout->Init();
    manager = std::make_unique<varnos::TileMapManager>();
    varnos::TileMapManager::SetCurrent(manager.get());
    manager->InitData(map, nullptr, "Bench", layout);
    for (int x = 0; x < kColumns; ++x)
      for (int y = x; y < x + kRows; ++y)
        manager->CreateSceneObj(varnos::SceneObjType::Floor, x, y, 1, 0,
                                varnos::MoveDirection::Backward, 0);
    // Mobs on every other cell of every third row: each has room to walk.
    for (int i = 0; withMobs && static_cast<int>(mobs.size()) < kMobs; ++i) {
      const int x = (i * 2) % kColumns, y = x + 3 * ((i * 2) / kColumns) + 1;
      if (varnos::Actor* mob = manager->CreateMob(x, y, 1)) mobs.push_back(mob);
    }
    combat.emplace(false);
    if (mobs.empty()) return;
    // A camera over every mob, as the map's follow camera sees the ones around the hero.
    engine::Vector3 lo = mobs.front()->position(), hi = lo;
    for (varnos::Actor* mob : mobs) {
      lo = engine::Vector3::Min(lo, mob->position());
      hi = engine::Vector3::Max(hi, mob->position());
    }
    engine::GameObject* eye = engine::GameObject::Create("MapCamera");
    eye->transform()->SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(std::max(hi.y - lo.y, (hi.x - lo.x) * 9 / 16) / 2 + 1);
    for (varnos::Actor* mob : mobs) homes.push_back(mob->oldSceneObjID);
  }
  ~Scene() {
    combat.reset();
    manager->Destory();
    varnos::TileMapManager::SetCurrent(nullptr);
  }
  void Plan() {
    combat->StartRound(varnos::AttackTargetCamp::enemy);
    // The next plan starts from the same map: the planned moves leave the occupancy again.
    for (varnos::Actor* mob : mobs) mob->tallyBook.RestoreWalkable();
  }
  // The next round: every mob's home is the other of its two cells, and it walks there.
  void PlayRound() {
    away = !away;
    for (std::size_t i = 0; i < mobs.size(); ++i) {
      varnos::Actor* mob = mobs[i];
      const int x = varnos::Korbane::GridMap::GetX(homes[i]) + (away ? 1 : 0);
      const int y = varnos::Korbane::GridMap::GetY(homes[i]);
      mob->oldSceneObjID = varnos::Korbane::GridMap::GetPoint(mob->layer(), x, y);
    }
    combat->StartRound(varnos::AttackTargetCamp::enemy);
  }
  void Frame() {
    clock->Advance(kFrame);
    runtime.Frame();
    manager->Update();
    combat->OnUpdate();
  }
};

void BM_PlanEnemyRound(benchmark::State& state) {
  Scene scene(true);
  for (auto _ : state) scene.Plan();
  state.counters["mobs"] = static_cast<double>(scene.mobs.size());
}
BENCHMARK(BM_PlanEnemyRound)->Unit(benchmark::kMicrosecond);

void BM_BareMobVisit(benchmark::State& state) {
  Scene scene(true);
  int found = 0;
  for (auto _ : state) {
    for (varnos::Actor* mob : scene.mobs) {
      const int x = mob->tallyBook.curXpos(), y = mob->tallyBook.curYpos();
      found += scene.manager->GetSceneActor(x, y + 1) != nullptr;
      found += scene.manager->GetSceneActor(x + 1, y) != nullptr;
      found += scene.manager->GetSceneActor(x, y - 1) != nullptr;
      found += scene.manager->GetSceneActor(x - 1, y) != nullptr;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_BareMobVisit)->Unit(benchmark::kMicrosecond);

void BM_RoundFrame(benchmark::State& state) {
  Scene scene(true);
  long long allocations = 0, frames = 0, rounds = 0;
  for (int i = 0; i < 10; ++i) scene.Frame();
  // A few whole rounds first, as a map plays before this frame: the tween pools fill once (the
  // mobs' turns both ways) and are reused from then on.
  for (int round = 0; round < 4; ++round) {
    scene.PlayRound();
    for (int i = 0; i < 100 && !scene.combat->CanExecuteMoveOrItem(); ++i) scene.Frame();
  }
  for (auto _ : state) {
    if (scene.combat->CanExecuteMoveOrItem()) {
      state.PauseTiming();
      scene.PlayRound();
      ++rounds;
      state.ResumeTiming();
    }
    const long long before = bench::Allocations();
    scene.Frame();
    allocations += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.counters["frames_per_round"] =
      rounds > 0 ? static_cast<double>(frames) / static_cast<double>(rounds) : 0;
}
BENCHMARK(BM_RoundFrame)->Unit(benchmark::kMicrosecond);

// Kept under its old name: the same 200 mobs, each visited once a frame without a frame's work.
void BM_EmptyMapFrame(benchmark::State& state) {
  Scene scene(true);
  float sum = 0;
  for (auto _ : state) {
    for (varnos::Actor* mob : scene.mobs) {
      sum += static_cast<float>(mob->tallyBook.curXpos() + mob->tallyBook.curYpos());
      sum += mob->position().x;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EmptyMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Ratio>{
      {"BM_PlanEnemyRound", "BM_BareMobVisit"}, {"BM_RoundFrame", "BM_EmptyMapFrame"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
