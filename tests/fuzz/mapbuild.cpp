// Arbitrary bytes as a map's layout record and saved state: byte 0 chooses the map type and
// whether the game starts, the text up to the next NUL byte is the layout asset (JSON), the rest
// the map's save record (Protocol Buffers). The map is built from them on a small tile map,
// its areas opened and closed, explored, saved and torn down. Nothing may crash or leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/assets/LoaderManager.h"
#include "data/save/SaveRecord.h"
#include "data/save/SaveRecords.pb.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/MapRows.h"
#include "data/tables/TileMapTable.h"
#include "data/team/TeamManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/AssetTraits.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/AreaCloseType.h"
#include "world/tilemap/SpriteTileMap.h"

namespace {

using varnos::MapType;

// Parallel to kTypes: the same index, 0 to 3, picks the scene name and its map type, so both lists
// must keep their order and length.
constexpr const char* kScenes[] = {"FuzzNormal", "FuzzTown", "FuzzFam", "FuzzDream"};
constexpr MapType kTypes[] = {MapType::normal, MapType::town, MapType::fam, MapType::dreamland};

// Builds a 16 by 16 map with sprites t0 to t3 and four named layers whose hashes run from 10 to
// 13. The component is attached to a new GameObject, and callers keep a plain pointer to it.
varnos::SpriteTileMap* MakeMap(const char* name) {
  auto collection = std::make_shared<engine::SpriteCollectionData>();
  collection->name = "fuzz";
  for (int i = 0; i < 4; ++i) {
    engine::SpriteDefinition d;
    d.name = "t" + std::to_string(i);
    d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}};
    d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Two triangles, 0-2-1 and 1-2-3, share the edge between corners 1 and 2 and together cover
    // the 1 by 0.5 quad.
    d.indices = {0, 2, 1, 1, 2, 3};
    auto game = std::make_shared<varnos::GameSpriteDefinition>();
    // Only sprite 1 is unwalkable, so a map can mix walkable and blocked tiles.
    game->canWalkable = i != 1;
    if (i == 1) game->dontcanwalkable = {1 << 14, 1};
    d.data = game;
    collection->spriteDefinitions.push_back(d);
  }
  auto* map = engine::GameObject::Create(name)->AddComponent<varnos::SpriteTileMap>();
  map->width = 16;
  map->height = 16;
  const char* names[] = {"Under", "Background", "Surface", "Obscured"};
  for (int i = 0; i < 4; ++i) {
    varnos::TileMapLayerSetting s;
    s.name = names[i];
    s.hash = 10 + i;
    map->data.Layers.push_back(s);
  }
  map->spriteCollection = collection;
  // Comes after the size, layers and sprites are set, so the build sees the finished
  // configuration.
  map->ForceBuild();
  return map;
}

// Holds what outlives a single input. The runtime is declared first, so it exists before the
// constructor creates any GameObject, and it is destroyed after team and data, which are released
// in reverse order.
struct World {
  engine::Runtime runtime{std::make_shared<engine::ManualClock>()};
  varnos::LoaderManager* loader = nullptr;
  varnos::SpriteTileMap* map = nullptr;
  varnos::SpriteTileMap* minMap = nullptr;
  std::unique_ptr<varnos::TeamManager> team;
  std::unique_ptr<varnos::SceneDataManager> data;

  World() {
    loader = engine::GameObject::Create("root")->AddComponent<varnos::LoaderManager>();
    auto maps = std::make_shared<varnos::MapTable>();
    for (int i = 0; i < 4; ++i) {
      varnos::MapData row;
      row.id = i + 1;
      row.scene = kScenes[i];
      row.mapType = static_cast<std::int32_t>(kTypes[i]);
      row.mapResourceLimitCount = "1,1;3,2";
      maps->itemList.push_back(row);
    }
    // Rows are keyed by scene name, the same strings from kScenes that each run passes to the
    // managers.
    loader->LoadStringConfig<varnos::MapTable>(maps, &varnos::MapData::scene);
    map = MakeMap("TileMap");
    minMap = MakeMap("MinMap");
    team = std::make_unique<varnos::TeamManager>();
    team->Init();
    data = std::make_unique<varnos::SceneDataManager>();
    data->Init();
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Built once, on the first input, then reused; state that depends on the input therefore has to
  // be replaced or removed on every run.
  static World world;
  if (size < 1) return 0;
  // The low two bits pick the scene and bit 2 the game start: byte 6 is binary 110, so kind is 2
  // ("FuzzFam") and gameStart is true. Higher bits are ignored.
  const int kind = bytes[0] & 3;
  const bool gameStart = (bytes[0] & 4) != 0;
  std::string_view rest(reinterpret_cast<const char*>(bytes + 1), size - 1);
  const std::size_t nul = rest.find('\0');
  // Without a NUL byte, nul is npos, so the whole rest becomes the layout and the save part stays
  // empty.
  std::string_view layoutText = rest.substr(0, nul);
  std::string_view saveBytes =
      nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

  std::shared_ptr<varnos::TileMapTable> layout = engine::AssetTraits<varnos::TileMapTable>::Read(
      {layoutText, "fuzz", engine::AssetKind::Data});
  // Leaves before any shared state is touched, so a refused layout does not affect later inputs.
  if (!layout) return 0;
  layout->Init();
  world.team->nowSceneName = kScenes[kind];
  auto save = std::make_shared<NFMsg::SaveTileMap>();
  std::string error;
  // Empty bytes are tested apart because they decode as a valid empty Protocol Buffers message.
  // When there is no usable save, the scene's entry is removed, or a record stored by an earlier
  // input would carry over into this run.
  if (!saveBytes.empty() && varnos::SaveRecord::Decode(saveBytes, *save, error))
    world.data->SaveScene(kScenes[kind], save);
  else
    world.data->RemoveSceneData(kScenes[kind]);
  // Area ids 3 and 7 give "3,7,"; a layout without areas passes "-1" instead.
  std::string areas;
  for (const varnos::TileArea& area : layout->tileAreas) areas += std::to_string(area.id) + ",";
  world.data->UpdateTileArea(areas.empty() ? "-1" : areas);
  world.data->UpdateCreateMob("1,3");
  world.data->UpdateDreamLand(100, "1,1;1,2|0|1,3|1,4,n");

  {
    varnos::TileMapManager manager;
    // The current manager is a pointer to this local object, so it has to be reset to null before
    // the scope ends, or it would dangle.
    varnos::TileMapManager::SetCurrent(&manager);
    manager.InitData(world.map, world.minMap, kScenes[kind], layout);
    manager.CreatePlayer(0, 0, gameStart);
    manager.StartScene(gameStart);
    for (const varnos::TileArea& area : layout->tileAreas) {
      manager.OpenArea(area.openArea, 3, 5, varnos::AreaCloseType::normal);
      manager.CloseArea(area.closeArea, 3, 5, varnos::AreaCloseType::disappear);
    }
    std::vector<varnos::XyNode> spawn;
    manager.GetTileInSceneObjs(3, 5, 2, spawn);
    manager.GetTileOutSceneObjs(3, 5, 2);
    manager.OpenTile(2, 4);
    manager.CanWalk(varnos::MoveType::normal, 2, 4);
    manager.Update();
    manager.LateUpdate();
    // Saving comes before the teardown, while the manager still holds the map's state.
    manager.SaveScene();
    manager.Destory();
    varnos::TileMapManager::SetCurrent(nullptr);
  }
  // Runs once the manager is gone, so the frame belongs to this input and finds no current
  // manager.
  world.runtime.Frame();
  return 0;
}
