#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GridMap.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "platform/base/Application.h"
#include "platform/base/Random.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/world/tilemap/TileMapFixture.h"
#include "world/manager/IMapRound.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos::testing {

// Timers and tweens each frame, as the root object runs them.
class MapTicker : public engine::Component {
  ENGINE_COMPONENT(MapTicker, engine::Component)
 protected:
  void Update() override {
    TimerManager::Tick();
    Curve::Tick();
  }
};

// The round controller of a test: its round number and whose side holds the turn.
class FakeRound : public IMapRound {
 public:
  std::int32_t round = 0;
  bool playerOperation = true;
  std::int32_t nowRound() const override { return round; }
  bool IsPlayerOperation() const override { return playerOperation; }
};

// Sprites of the map fixture, after the tile-map fixture's own (0 floor, 1 wall blocking
// (x + 1, y) and (x, y - 1) too).
enum MapSprite { kRock = 6, kWater = 7 };

// A staggered map and its minimap in the test's runtime, with the world state, a live team and
// a map manager bound to them (current, as the map stage makes it), on a layout the test fills.
class MapManagerTest : public TeamTest {
 protected:
  using GM = Korbane::GridMap;

  explicit MapManagerTest(int size = 16) {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::Random::InitState(7);
    auto collection = FixtureCollection();
    auto rock = std::make_shared<GameSpriteDefinition>();
    rock->canWalkable = false;
    collection->spriteDefinitions.push_back(Quad("rock", rock));
    collection->spriteDefinitions.push_back(
        Quad("water", std::make_shared<GameSpriteDefinition>()));
    map = MakeMap("TileMap", size, collection);
    minMap = MakeMap("MinMap", size, collection);
    engine::GameObject::Create("Ticker")->AddComponent<MapTicker>();
    NewTeam();
    data = std::make_unique<SceneDataManager>();
    data->Init();
    IMapRound::SetCurrent(&round);
    table = std::make_shared<TileMapTable>();
  }
  ~MapManagerTest() override {
    TileMapManager::SetCurrent(nullptr);
    IMapRound::SetCurrent(nullptr);
    manager.reset();
  }

  static SpriteTileMap* MakeMap(const char* name, int size,
                                std::shared_ptr<engine::SpriteCollectionData> collection) {
    auto* m = engine::GameObject::Create(name)->AddComponent<SpriteTileMap>();
    m->width = size;
    m->height = size;
    m->data.tileSize = {1, 0.5f, 1};
    m->data.tileType = 1;
    const char* names[] = {"Under", "Background", "Surface", "Obscured"};
    for (int i = 0; i < 4; ++i) {
      TileMapLayerSetting s;
      s.name = names[i];
      s.hash = 10 + i;
      s.sortingOrder = 10 * i;
      s.unityLayer = 20 + i;
      m->data.Layers.push_back(s);
    }
    m->spriteCollection = std::move(collection);
    m->ForceBuild();
    return m;
  }

  // A new manager over the map and the layout as it stands now (Init run), made current.
  TileMapManager& Bind(const std::string& name = "Fixture") {
    table->Init();
    if (manager) manager->Destory();
    manager = std::make_unique<TileMapManager>();
    TileMapManager::SetCurrent(manager.get());
    manager->InitData(map, minMap, name, table);
    return *manager;
  }
  // A layout record (and, with init, an object present from the start).
  void Lay(SceneObjType type, int x, int y, int layer, std::int32_t sprite,
           std::int32_t relevance = 0, bool init = true) {
    TileData t;
    t.id = GM::GetPoint(layer, x, y);
    t.sceneObjType = type;
    t.spriteId = sprite;
    t.relevanceID = relevance;
    t.direction = MoveDirection::Backward;
    table->tileDatas.push_back(t);
    if (init) table->initTiles.push_back(t.id);
  }
  SceneObj* Put(SceneObjType type, int x, int y, int layer, std::int32_t sprite,
                std::int32_t relevance = 0) {
    return manager->CreateSceneObj(type, x, y, layer, sprite, MoveDirection::Backward, relevance);
  }
  SceneObj* Floor(int x, int y, std::int32_t sprite = kFloor) {
    return Put(SceneObjType::Floor, x, y, 1, sprite);
  }
  void Step(int frames = 1, double seconds = 1.0 / 60) { world.Steps(frames, seconds); }

  SpriteTileMap* map = nullptr;
  SpriteTileMap* minMap = nullptr;
  std::shared_ptr<TileMapTable> table;
  std::unique_ptr<SceneDataManager> data;
  FakeRound round;
  std::unique_ptr<TileMapManager> manager;
};

}  // namespace varnos::testing
