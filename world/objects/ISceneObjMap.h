#pragma once

#include <cstdint>

#include "core/MoveDirection.h"
#include "core/SceneObjType.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class SceneObj;
class SpriteTileMap;
class TileMapMask;

// What the scene objects and the map views need of the map that holds them: its tile maps, its
// registry and occupancy index, and the creation and removal paths of the map manager, which
// implements it and makes itself current while its map is loaded. Cells are map coordinates.
// Main thread only.
class ISceneObjMap {
 public:
  // The loaded map of the current runtime, or nullptr.
  static ISceneObjMap* Current() {
    ISceneObjMap* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(ISceneObjMap* map) { current_ = map; }

  // The map's tile map, or nullptr.
  virtual SpriteTileMap* tileMap() = 0;
  // The exploration mask over the minimap rendering, or nullptr.
  virtual TileMapMask* tileMapBlackMask() = 0;
  // One rebuild of the map's tile map after the frame.
  virtual void BuildMapTileMap() = 0;

  // The object's occupancy entries move from its last cell to (x, y); its own cell and every
  // occupied offset cell of its layer.
  virtual void UpdateRealSceneObj(SceneObj* obj, int lastX, int lastY, int x, int y) = 0;
  // The occupant of a layer and cell, or nullptr.
  virtual SceneObj* GetRealSceneObj(int layer, int x, int y) = 0;
  // The first object registered at a layer and cell, or nullptr.
  virtual SceneObj* GetSceneObj(int layer, int x, int y) = 0;
  // The layer-3 occupant of a cell when it is an actor, else nullptr.
  virtual SceneObj* GetSceneActor(int x, int y) = 0;
  // Whether the actor (the hero when nullptr) may enter the cell.
  virtual bool CanWalk(SceneObj* actor, int x, int y) = 0;

  // A new object placed, registered and created from its configuration id; nullptr when its
  // kind makes nothing.
  virtual SceneObj* CreateSceneObj(SceneObjType type, int x, int y, int layer,
                                   std::int32_t spriteId, MoveDirection moveDir,
                                   std::int32_t relevanceID) = 0;
  // Unregisters the object from its cell (false when it was not registered); `destory` also
  // destroys it, `withOutOp` keeps neighbouring water from flowing in.
  virtual bool RemoveSceneObjByData(SceneObj* obj, bool destory, bool withOutOp) = 0;
  // Destroys an unregistered object and hands it back to the scene-object pool.
  virtual void DestroySceneObj(SceneObj* obj) = 0;
  // An object taken away like a gathered resource: its tile is cleared and it is destroyed.
  virtual void OnRemoveByLiveSkill(SceneObj* obj) = 0;
  // Clears the object's tile on the minimap.
  virtual void RemoverMinMapIcon(SceneObj* obj) = 0;

 protected:
  ~ISceneObjMap() = default;

 private:
  static inline engine::PerRuntime<ISceneObjMap*> current_;
};

}  // namespace varnos
