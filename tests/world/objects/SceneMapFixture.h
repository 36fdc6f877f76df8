/*
 * Stands in for the map manager so that scene objects can be tested alone: it builds a small tile
 * map with four extra sprites, installs itself as the current ISceneObjMap and runs timers and
 * curves with the frames. An object is taken from the pool or handed in by the test, placed, then
 * entered in the registry and on its cells; creation with a facing and relevance id is a separate
 * step after that. Removal clears the index entries first, then releases the object and passes it
 * to the pool. The owned list holds the objects, while registry and occupancy only point at them.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GridMap.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/team/ISoundPlayer.h"
#include "platform/base/Application.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/world/tilemap/TileMapFixture.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObj.h"
#include "world/objects/SceneObjPool.h"

namespace varnos::testing {

// Timers and tweens each frame, as the root object runs them.
class SceneTicker : public engine::Component {
  ENGINE_COMPONENT(SceneTicker, engine::Component)
 protected:
  void Update() override {
    TimerManager::Tick();
    Curve::Tick();
  }
};

class RecordingSound : public ISoundPlayer {
 public:
  std::vector<std::string> played;
  // The clip is copied because the view need not outlive the call; the flag is not recorded.
  void PlaySound(std::string_view clip, bool) override { played.emplace_back(clip); }
};

// Sprites of the scene fixture, appended to the tile-map fixture's.
enum SceneSprite { kBlock = 6, kOpen = 7, kSwap = 8, kSwapped = 9 };

// A small map holding scene objects the way the map manager does: it owns them, keeps the
// registry (objects by tile key) and the occupancy index (the occupant of every layer and cell,
// occupied offsets included), creates through the pool and records its calls.
class SceneMapFixture : public TileMapFixture, public ISceneObjMap {
 public:
  explicit SceneMapFixture(int size = 16) : TileMapFixture(size, size) {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    // A copy is extended and put in place at the end, so the base fixture's collection keeps its
    // own list. The pushes below must keep the order of SceneSprite, because tests use those
    // values as sprite ids: a push added between them would shift the ids that follow.
    auto c = std::make_shared<engine::SpriteCollectionData>(*map->spriteCollection);
    auto block = std::make_shared<GameSpriteDefinition>();
    block->canWalkable = false;
    block->dontcanwalkable = {Korbane::GridMap::GetPoint(0, 1), Korbane::GridMap::GetPoint(1, 0)};
    c->spriteDefinitions.push_back(Quad("block", block));
    c->spriteDefinitions.push_back(Quad("open", std::make_shared<GameSpriteDefinition>()));
    auto swap = std::make_shared<GameSpriteDefinition>();
    // Replace leads from kSwap to kSwapped, and Knock leads back from kSwapped to kSwap. Knock on
    // kSwap ends at kOpen, which has no replacement.
    swap->replaceSprite = {ReplaceSprite{TileBehaviorType::Replace, kSwapped},
                           ReplaceSprite{TileBehaviorType::Knock, kOpen}};
    c->spriteDefinitions.push_back(Quad("swap", swap));
    auto swapped = std::make_shared<GameSpriteDefinition>();
    swapped->replaceSprite = {ReplaceSprite{TileBehaviorType::Knock, kSwap}};
    c->spriteDefinitions.push_back(Quad("swapped", swapped));
    map->spriteCollection = c;
    engine::GameObject::Create("Ticker")->AddComponent<SceneTicker>();
    ISceneObjMap::SetCurrent(this);
    ISoundPlayer::SetCurrent(&sound);
  }
  ~SceneMapFixture() {
    // With no current map, the releases below cannot reach this half-destroyed fixture through
    // ISceneObjMap. The objects themselves are freed after this body, while the base fixture still
    // exists.
    ISceneObjMap::SetCurrent(nullptr);
    for (auto& obj : owned) obj->Destroy();
  }

  // Places and creates an object as the map manager does; nullptr for a kind without a class.
  SceneObj* Create(SceneObjType type, int x, int y, int layer, std::int32_t sprite,
                   MoveDirection dir = MoveDirection::Backward, std::int32_t relevance = 0,
                   const NFMsg::SceneObjDynamic* dynamic = nullptr) {
    SceneObj* obj = Place(type, x, y, layer, sprite);
    if (!obj) return nullptr;
    // The saved record is set before creation, so that creation hooks can already read it.
    if (dynamic) obj->SetSceneObjDynamic(dynamic);
    obj->CreateByRelevanceID(dir, relevance);
    return obj;
  }
  // Taken from the pool, placed and registered, not yet created.
  SceneObj* Place(SceneObjType type, int x, int y, int layer, std::int32_t sprite) {
    std::unique_ptr<SceneObj> made = SceneObjPool::GetSceneObj(type);
    return made ? Adopt(std::move(made), x, y, layer, sprite) : nullptr;
  }
  // An object made by the test, placed and registered.
  template <class T>
  T* Adopt(std::unique_ptr<T> made, int x, int y, int layer, std::int32_t sprite) {
    T* obj = made.get();
    owned.push_back(std::move(made));
    // Placing must come before Register, which files the object under sceneObjID and claims the
    // cells in occupyList. The returned pointer is borrowed; the owned list keeps the object.
    obj->InitSceneObj(x, y, layer, sprite);
    Register(obj);
    return obj;
  }
  void Register(SceneObj* obj) {
    registry[obj->sceneObjID].push_back(obj);
    Occupy(obj, obj->xPos(), obj->yPos(), true);
  }
  // Compares pointers without reading through obj, so a test may ask about an object it has just
  // destroyed.
  bool Registered(const SceneObj* obj) const {
    for (const auto& [key, list] : registry)
      if (std::find(list.begin(), list.end(), obj) != list.end()) return true;
    return false;
  }
  void Step(int frames = 1, double seconds = 1.0 / 60) { world.Steps(frames, seconds); }

  // ISceneObjMap.
  SpriteTileMap* tileMap() override { return map; }
  TileMapMask* tileMapBlackMask() override { return nullptr; }
  void BuildMapTileMap() override { ++builds; }
  void UpdateRealSceneObj(SceneObj* obj, int lastX, int lastY, int, int) override {
    // The old cells must be freed before the new ones are claimed, since the two sets can overlap.
    // A kBlock object going from (4,6) to (5,6) held (4,6), (4,7) and (5,6); freeing last would
    // wipe its fresh claim on (5,6). Both passes use the current layer and offsets.
    Occupy(obj, lastX, lastY, false);
    Occupy(obj, obj->xPos(), obj->yPos(), true);
    calls.push_back("UpdateRealSceneObj");
  }
  SceneObj* GetRealSceneObj(int layer, int x, int y) override {
    auto it = occupancy.find(Korbane::GridMap::GetPoint(layer, x, y));
    return it == occupancy.end() ? nullptr : it->second;
  }
  SceneObj* GetSceneObj(int layer, int x, int y) override {
    auto it = registry.find(Korbane::GridMap::GetPoint(layer, x, y));
    // The oldest registration answers. Removal leaves an emptied list under its key, hence the
    // check before front().
    return it == registry.end() || it->second.empty() ? nullptr : it->second.front();
  }
  SceneObj* GetSceneActor(int x, int y) override {
    SceneObj* obj = GetRealSceneObj(3, x, y);
    // An actor here is a layer 3 occupant whose kind the pool does not take back; an object
    // reaching the cell by an offset counts too.
    return obj && !SceneObjPool::IsPooled(obj->sceneObjType) ? obj : nullptr;
  }
  // The mover is ignored, so its own layer 3 cell counts as taken. A cell without a floor is still
  // walkable here.
  bool CanWalk(SceneObj*, int x, int y) override {
    return !blocked.contains(Korbane::GridMap::GetPoint(x, y)) && !GetRealSceneObj(3, x, y);
  }
  SceneObj* CreateSceneObj(SceneObjType type, int x, int y, int layer, std::int32_t sprite,
                           MoveDirection dir, std::int32_t relevance) override {
    // Recorded before the attempt, so a kind that yields nullptr still leaves an entry, such as
    // "CreateSceneObj Floor 2 3 1 7".
    calls.push_back("CreateSceneObj " + engine::EnumName(type) + " " + std::to_string(x) + " " +
                    std::to_string(y) + " " + std::to_string(layer) + " " + std::to_string(sprite));
    return Create(type, x, y, layer, sprite, dir, relevance);
  }
  bool RemoveSceneObjByData(SceneObj* obj, bool destory, bool) override {
    auto it = registry.find(obj->sceneObjID);
    if (it == registry.end()) return false;
    auto at = std::find(it->second.begin(), it->second.end(), obj);
    if (at == it->second.end()) return false;
    it->second.erase(at);
    // The cells are cleared before the release, because Destroy empties occupyList and the offsets
    // would then be lost. The cell is left without an occupant; no other registered object moves
    // up.
    Occupy(obj, obj->xPos(), obj->yPos(), false);
    if (destory) DestroySceneObj(obj);
    return true;
  }
  void DestroySceneObj(SceneObj* obj) override {
    calls.push_back("DestroySceneObj " + engine::EnumName(obj->sceneObjType));
    obj->Destroy();
    auto it = std::find_if(owned.begin(), owned.end(), [obj](auto& o) { return o.get() == obj; });
    if (it == owned.end()) return;
    // Ownership is moved out before the slot is erased, since erasing a slot that still held the
    // object would delete it. An object that is not in the owned list is released but not pooled.
    std::unique_ptr<SceneObj> out = std::move(*it);
    owned.erase(it);
    SceneObjPool::ReplacePool(std::move(out));
  }
  void OnRemoveByLiveSkill(SceneObj* obj) override {
    calls.push_back("OnRemoveByLiveSkill");
    obj->DisappearTileMap();
    obj->DestroyOneself();
  }
  void RemoverMinMapIcon(SceneObj*) override { calls.push_back("RemoverMinMapIcon"); }

  RecordingSound sound;
  std::vector<std::unique_ptr<SceneObj>> owned;
  // Lists are in registration order and hold own cells only; offsets appear in occupancy alone.
  std::map<std::int32_t, std::vector<SceneObj*>> registry;
  std::map<std::int32_t, SceneObj*> occupancy;
  // Cells (layer-0 keys) nobody may enter.
  std::set<std::int32_t> blocked;
  // Holds interface calls in order. RemoveSceneObjByData shows only through the DestroySceneObj
  // entry it causes.
  std::vector<std::string> calls;
  int builds = 0;

 private:
  void Occupy(SceneObj* obj, int x, int y, bool on) {
    auto set = [&](int cx, int cy) {
      std::int32_t key = Korbane::GridMap::GetPoint(obj->layer(), cx, cy);
      if (on)
        occupancy[key] = obj;
      else if (auto it = occupancy.find(key); it != occupancy.end() && it->second == obj)
        occupancy.erase(it);
    };
    set(x, y);
    for (const XyNode& n : obj->occupyList) set(x + n.x, y + n.y);
  }
};

}  // namespace varnos::testing
