#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "actors/AttackTargetCamp.h"
#include "core/MoveDirection.h"
#include "core/SceneObjType.h"
#include "core/base/OrderedMap.h"
#include "data/save/SaveRecords.pb.h"
#include "data/tables/MoveType.h"
#include "data/tables/TileData.h"
#include "data/tables/TileMapTable.h"
#include "platform/base/Color.h"
#include "platform/base/Delegate.h"
#include "platform/base/Plane.h"
#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/objects/PerRuntime.h"
#include "world/grid/XyNode.h"
#include "world/manager/DreamLandData.h"
#include "world/manager/FindCampType.h"
#include "world/manager/FindRangType.h"
#include "world/manager/TileResourceCtrl.h"
#include "world/manager/TileSceneObjs.h"
#include "world/objects/AreaCloseType.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos {

class SceneObj;
class Actor;
class ICanvasSceneObj;
class SceneDataManager;
class LifeTarget;
class SpriteTileMap;
class TileMapMask;
class BagItemData;

// The world of the loaded map: one per build of a map, reached through current() (the map
// stage's tile-map manager) by everything that asks the map. It binds the scene's two tile maps
// (the map and the minimap), holds the map's layout table and saved state, registers every scene
// object by tile key, keeps the occupancy index, the obstacle set, the actor list and the
// explored cells, and owns the exploration mask.
//
// Indexes: mDicSceneObj lists every registered object under the tile key of its layer and shown
// cell (several per key, in registration order, keys in the order first registered);
// mDicRealSceneObj holds one occupant per layer and cell (a multi-cell object at each of its
// cells, a living target at its ledger cell while a round is planned); mHashObstacle holds cells
// (x << 16) + y that no mover may enter. The manager owns the registered objects: they go back
// to the scene-object pool when destroyed.
//
// Queries never fail loudly: they answer none, false or an empty list. Main thread only.
class TileMapManager : public engine::Weakable {
 public:
  using SceneObjList = TileSceneObjs<SceneObj>;
  using SceneObjCallback = std::function<void(SceneObj*)>;
  using ActorCallback = std::function<void(Actor*)>;

  // The map stage's current map manager (none while no map is loaded). The map stage sets it
  // when it builds its scene and clears it when it tears the map down.
  static TileMapManager* current() {
    TileMapManager* const* found = current_.find();
    return found ? *found : nullptr;
  }
  // Also the scene objects' map (ISceneObjMap::Current()).
  static void SetCurrent(TileMapManager* manager);

  // The skill ids that NPCs of a dreamland map draw from when the dreamland row gives none.
  static constexpr const char* kDefaultDreamLandSkills =
      "40001,40010,40011,40003,40016,40006,40017,40022,";
  static constexpr std::int32_t kDefaultNpcSkill = 40001;
  // Seconds between the rings of an opening or closing area.
  static constexpr float kRingDelay = 0.2f;
  // Per-frame steps between a minimap icon change and the minimap's rebuild.
  static constexpr std::int32_t kMinMapIconFrames = 6;
  // The exploration mask's object under the map's tile map.
  static constexpr const char* kBlackMask = "blackMask";

  TileMapManager();
  ~TileMapManager();
  TileMapManager(const TileMapManager&) = delete;
  TileMapManager& operator=(const TileMapManager&) = delete;

  // ---- callbacks ----------------------------------------------------------------------------
  // (actor, last x, last y), after an actor moved to another cell.
  engine::Action<Actor*, int, int> actionActorCoordinateChange;
  // An actor of the map died.
  engine::Action<Actor*> actionActorDie;

  // ---- bound scene parts --------------------------------------------------------------------
  engine::Ref<SpriteTileMap> tileMap;
  engine::Ref<SpriteTileMap> mMinMapTileMap;
  engine::Ref<TileMapMask> tileMapBlackMask;
  std::shared_ptr<const TileMapTable> mTileMapTable;
  // The map's saved state as the world state gives it (none without one); after the first save
  // the very record the world state keeps for the map.
  std::shared_ptr<NFMsg::SaveTileMap> mSaveTileMap;
  // Skill ids (decimal texts) NPCs of a dreamland map draw from; none on other maps.
  std::optional<std::vector<std::string>> npcSkills;

  // ---- frame steps and bounds ---------------------------------------------------------------
  // The map's bounds and plane in world space, from the tile map (InitData calls it).
  void MaxMinRect(const SpriteTileMap& map);
  const engine::Plane& mapPlane() const { return mMapPlane; }
  void set_mapPlane(const engine::Plane& plane) { mMapPlane = plane; }
  const engine::Rect& mapRange() const { return mMapRange; }
  void set_mapRange(const engine::Rect& range) { mMapRange = range; }
  // The per-frame step: every actor with a canvas runs its update (over a copy of the actor
  // list), then a pending minimap rebuild counts down.
  void Update();
  // The after-frame step: a pending rebuild of the map's tile map counts down.
  void LateUpdate();
  // One rebuild of the map's tile map in the next after-frame step, however often asked.
  void BuildMapTileMap() { mMapBuildFrame = 1; }
  void BuildMinMapTileMap(std::int32_t frames) { mMinMapBuildFrame = frames; }
  std::int32_t minMapBuildFrame() const { return mMinMapBuildFrame; }
  std::int32_t mapBuildFrame() const { return mMapBuildFrame; }

  // ---- building and tearing down ------------------------------------------------------------
  // Binds the tile maps (the minimap may be absent), takes the layout table from the loader's
  // cache and the saved state from the world state, computes the bounds and prepares the
  // exploration mask.
  void InitData(SpriteTileMap* map, SpriteTileMap* minMapTile, const std::string& tileMapName);
  // The same with the layout given (none: the map is built without one, logged).
  void InitData(SpriteTileMap* map, SpriteTileMap* minMapTile, const std::string& tileMapName,
                std::shared_ptr<const TileMapTable> table);
  // Creates the hero at the cell ((0, 0): the map's entry cell), facing and restored state by
  // gameSatrt. Independent of any camera: a headless map builds too. A cell off the map is
  // taken as (0, 0), logged.
  SceneObj* CreatePlayer(int xPos, int yPos, bool gameSatrt);
  // Builds every object of the map from its layout and its save, restores the explored cells,
  // spawns the server's mobs and NPCs and the dreamland objects, then rebuilds the tile maps.
  // A hero whose cell turns out not to be walkable (a wall on it, no floor) is moved to the
  // map's entry cell, logged.
  void StartScene(bool gameSatrt);
  // Destroys every object (back to the pool), empties the indexes, clears both tile maps.
  void Destory();
  const std::string& tileMapName() const { return mTileMapName; }
  // The hero made by CreatePlayer, until it is destroyed.
  SceneObj* player() const { return mPlayer; }

  // ---- creating scene objects ---------------------------------------------------------------
  // Takes an object of the type from the pool, places and registers it; no creation hooks.
  // None (logged) when the pool cannot make the type.
  SceneObj* NewSceneObj(SceneObjType type, int x, int y, int layer, std::int32_t spriteId);
  SceneObj* NewSceneObj(const TileData& data);
  // NewSceneObj, the creation hooks, then the minimap icon.
  SceneObj* CreateSceneObj(SceneObjType type, int x, int y, int layer, std::int32_t spriteId,
                           MoveDirection moveDir, std::int32_t relevanceID);
  SceneObj* CreateSceneObj(const TileData* data);
  // Recreates a saved object from its static and (optional) dynamic record; name names a
  // recreated NPC.
  SceneObj* CreateSceneObj(const NFMsg::SceneObjData* data, const NFMsg::SceneObjDynamic* dynamic,
                           const std::optional<std::string>& name);
  // Like CreateSceneObj, the canvas animated into place; the icon is drawn when it has landed.
  SceneObj* CurveCreateSceneObj(SceneObjType type, int x, int y, int layer, std::int32_t spriteId,
                                MoveDirection moveDir, std::int32_t relevanceID);
  void OnCreateByRelevanceID(SceneObj* obj, MoveDirection moveDir, std::int32_t relevanceID);
  // With the facing and relevance id of the layout record of the object's own tile key;
  // nothing when the layout has none.
  void OnCreateByRelevanceID(SceneObj* obj);
  void OnCreateSceneObj(SceneObj* obj) { SetMinMapIcon(obj, std::nullopt, std::nullopt); }

  // Ready-made creators: layer 3, facing Backward, the configuration id as relevance id.
  Actor* CreateMob(int x, int y, std::int32_t mobId);
  Actor* CreateNpc(int x, int y, std::int32_t npcId);
  SceneObj* CreateTreasure(int x, int y, std::int32_t treasureId);
  Actor* CreateMobDreamLand(int x, int y, std::int32_t mobId, std::int64_t objId);
  // A wall whose sprite is the treasure id minus 1, carrying the server's id.
  SceneObj* CreateTreasureDreamLand(int x, int y, std::int32_t treasureId, std::int64_t objId);
  // An NPC of the server's id and name, asleep.
  Actor* CreateNpcDreamLand(int x, int y, std::int32_t npcId, std::int64_t objId,
                            const std::optional<std::string>& name);
  // Up to count mobs on drawn floor and water cells the mob may enter, each cell used once.
  void CreateRondomMob(std::int32_t mobId, std::int32_t count);
  // Places the object a used bag item makes (a floor or water item first clears the floor
  // layer there, without letting water flow back); water then spreads.
  void CreateTileDataByItem(Actor* actor, const std::shared_ptr<const BagItemData>& itemData, int x,
                            int y);
  // True when no registered NPC came from that cell (its home key's cell, layer aside).
  bool CheckDraw(std::int32_t id) const;
  std::vector<Actor*> GetNpcList() const;
  // A skill drawn from npcSkills, 40001 without one.
  std::int32_t RandomNpcSkill() const;

  // ---- registration and removal -------------------------------------------------------------
  bool AddSceneObj(SceneObj* obj);
  bool AddSceneObj(SceneObj* obj, int x, int y);
  // Unregisters the object from its cell; a floor-layer object lets neighbouring water flow in
  // unless withOutOp; destory destroys it. False (nothing done) when it was not registered there.
  bool RemoveSceneObjByData(SceneObj* obj, bool destory, bool withOutOp);
  // The object's destroy hook, back to the pool, its minimap tile cleared.
  void DestroySceneObj(SceneObj* obj);
  bool RemoveSceneObj(SceneObj* obj, int x, int y);
  // Removes and destroys everything registered on that layer and cell, clearing its tiles.
  void RemoveSceneObj(int x, int y, int layer);
  void UpdateRealSceneObj(SceneObj* obj, int x, int y, bool add);
  void UpdateRealSceneObj(SceneObj* obj, int x1, int y1, int x2, int y2);
  // Moves a living target's occupancy from its shown cell to its ledger cell.
  void UpdateRealSceneObj(LifeTarget* target);
  SceneObj* GetSceneObjExcept(int layer, int x, int y, const SceneObj* except) const;
  void SetObstacle(int x, int y, bool obstacle);
  bool IsObstacle(int x, int y) const;
  // Raises actionActorDie.
  void OnActorDie(Actor* actor);

  // ---- lookups ------------------------------------------------------------------------------
  SceneObj* GetSceneObj(int layer, int x, int y) const;
  SceneObj* GetSceneObj(std::int32_t key) const;
  SceneObj* GetSceneObj(int layer, int x, int y, SceneObjType type) const;
  // The registry list itself, or none.
  const SceneObjList* GetSceneObjs(int layer, int x, int y) const;
  void GetSceneObjs(SceneObjType type, const SceneObjCallback& callback) const;
  void GetSceneObjs(const SceneObjCallback& callback, const std::vector<SceneObjType>& types) const;
  SceneObj* GetRealSceneObj(int layer, int x, int y) const;
  Actor* GetSceneActor(int x, int y) const;
  // Every key of the registry in first-registered order (empty lists too).
  std::vector<std::int32_t> GetRegisteredKeys() const;
  std::size_t sceneObjCount() const;

  // ---- cell tests ---------------------------------------------------------------------------
  bool CanWalk(MoveType moveType, int x, int y) const;
  // Whether the ground of the cell takes a mover of that kind, whatever stands on it.
  bool GroundTakes(MoveType moveType, int x, int y) const;
  bool CanWalk(const Actor* actor, int x, int y) const;
  // The actor's path to (ex, ey), its own cell first, its facing tried first; with
  // ignoreTargetCanWalk the target may be a cell it cannot walk on. nullopt when there is none.
  std::optional<std::vector<XyNode>> StartPath(const Actor* actor, int ex, int ey,
                                               bool ignoreTargetCanWalk) const;
  bool IsEmptyFloor(int x, int y) const;
  bool CanPutFloor(int x, int y) const;
  static bool IsFloor(const SceneObj* obj);
  bool ExceedBorder(int x, int y) const;
  bool IsCorrectTilePos(int x, int y) const { return !ExceedBorder(x, y); }

  // ---- actor queries (new lists, in actor order) --------------------------------------------
  std::vector<Actor*> GetActors() const;
  void GetActors(const ActorCallback& callback) const;
  std::vector<Actor*> GetActorByCamp(const std::vector<AttackTargetCamp>& camp) const;
  std::vector<Actor*> GetActorByCampAndRange(const SceneObj* obj, int range,
                                             const std::vector<AttackTargetCamp>& camp) const;
  std::vector<Actor*> GetActorByRange(int x, int y, int range, AttackTargetCamp camp,
                                      AttackTargetCamp camp2) const;
  std::vector<Actor*> GetRangeActors(const Actor* actor, FindCampType campType,
                                     FindRangType rangeType, int range) const;
  std::vector<Actor*> GetFontActors(const Actor* actor, FindCampType campType, int range) const;
  Actor* GetRandomActorByCamp(AttackTargetCamp camp, const Actor* except) const;
  bool HasMob(std::int32_t mobId) const;
  std::int32_t GetMobCount() const;
  Actor* GetMobByConfig(std::int32_t configId) const;
  Actor* GetPatner(std::int32_t partnerId) const;
  const std::vector<Actor*>& actors() const { return mListActor; }

  // ---- areas, exploration and moves ---------------------------------------------------------
  // The handler subscribed to every registered object's cell change.
  void OnCoordinateChange(SceneObj* obj, int lastX, int lastY);
  // Triggers the area unless the world state has recorded it: applies it and sends "cTileArea".
  void TileArea(std::int32_t id, int x, int y);
  // Applies the area around (x, y); (0, 0) stands for the hero's cell.
  void OnTileArea(std::int32_t id, int x, int y);
  void OpenArea(const std::vector<std::int32_t>& openArea, int xPos, int yPos, AreaCloseType type);
  void CloseArea(const std::vector<std::int32_t>& closeArea, int xPos, int yPos,
                 AreaCloseType type);
  void CloseSceneObj(std::int32_t id, AreaCloseType type);
  void CloseSceneObjs(const std::vector<SceneObj*>& sceneobj, AreaCloseType type);
  // The roaming window of a fam map: the layout keys to open around (x, y) (spawn cells of the
  // outer ring appended to createlist) and the registered keys beyond the range.
  std::vector<std::int32_t> GetTileInSceneObjs(int x, int y, int range,
                                               std::vector<XyNode>& createlist) const;
  std::vector<std::int32_t> GetTileOutSceneObjs(int x, int y, int range) const;
  // Explores the mask around the hero's cell.
  void OpenTile(int x, int y);
  void OpenTileDreamLand(int x, int y);
  // Spreads a floor-layer object (water) from (x, y) into every floorless connected cell.
  void DissolveAround(int x, int y, SceneObj* obj);
  void OnRemoveByLiveSkill(SceneObj* obj);
  // The number of explored cells.
  std::int32_t GetCurMapTanSuoValue() const {
    return static_cast<std::int32_t>(mHashOpenTile.size());
  }
  const std::set<std::int32_t>& openTiles() const { return mHashOpenTile; }

  // ---- saving -------------------------------------------------------------------------------
  // Rebuilds the saved state from the map as it stands and hands it to the world state.
  void SaveScene();
  const NFMsg::SceneObjData* GetSceneObjData(std::int32_t key) const;
  const NFMsg::SceneObjDynamic* GetSceneObjDynamic(std::int32_t key) const;

  // ---- minimap icons ------------------------------------------------------------------------
  void SetMinMapIcon(SceneObj* obj, std::optional<int> lastX, std::optional<int> lastY);
  void RemoverMinMapIcon(SceneObj* obj);
  void SetMinMapIconColor(int x, int y, int layer, const engine::Color& color);

 private:
  // The cell an entry at (0, 0) stands for: by the map's type, a random cell or the layout's
  // start cell.
  void EntryCell(int& x, int& y) const;
  // Moves a hero that cannot stand where it entered to the entry cell.
  void SettleHeroCell();
  // Whether the server keeps the deaths of the layout object's kind (mobs, NPCs with a model),
  // so that its map entry's lists say which of them are gone.
  static bool ServerKeepsKills(const TileData& layout);

  // What the scene objects ask of their map, answered by this manager.
  class SceneMap final : public ISceneObjMap {
   public:
    explicit SceneMap(TileMapManager& owner) : owner_(owner) {}
    SpriteTileMap* tileMap() override;
    TileMapMask* tileMapBlackMask() override;
    void BuildMapTileMap() override { owner_.BuildMapTileMap(); }
    void UpdateRealSceneObj(SceneObj* obj, int lastX, int lastY, int x, int y) override {
      owner_.UpdateRealSceneObj(obj, lastX, lastY, x, y);
    }
    SceneObj* GetRealSceneObj(int layer, int x, int y) override {
      return owner_.GetRealSceneObj(layer, x, y);
    }
    SceneObj* GetSceneObj(int layer, int x, int y) override {
      return owner_.GetSceneObj(layer, x, y);
    }
    SceneObj* GetSceneActor(int x, int y) override;
    bool CanWalk(SceneObj* actor, int x, int y) override;
    SceneObj* CreateSceneObj(SceneObjType type, int x, int y, int layer, std::int32_t spriteId,
                             MoveDirection moveDir, std::int32_t relevanceID) override {
      return owner_.CreateSceneObj(type, x, y, layer, spriteId, moveDir, relevanceID);
    }
    bool RemoveSceneObjByData(SceneObj* obj, bool destory, bool withOutOp) override {
      return owner_.RemoveSceneObjByData(obj, destory, withOutOp);
    }
    void DestroySceneObj(SceneObj* obj) override { owner_.DestroySceneObj(obj); }
    void OnRemoveByLiveSkill(SceneObj* obj) override { owner_.OnRemoveByLiveSkill(obj); }
    void RemoverMinMapIcon(SceneObj* obj) override { owner_.RemoverMinMapIcon(obj); }

   private:
    TileMapManager& owner_;
  };

  static inline engine::PerRuntime<TileMapManager*> current_;
  SceneMap mSceneMap{*this};

  SceneObjList& ListAt(std::int32_t key);
  const SceneObjList* FindList(std::int32_t key) const;
  // Whether the actor is living (a canvas, neither dead nor feigning death).
  static bool Living(const Actor* actor);
  void OnObjCoordinateChange(ICanvasSceneObj* obj, int lastX, int lastY);
  // Starts the object's entry animation; its minimap icon is drawn when it has landed.
  void CurveInto(SceneObj* obj, float delay);
  // A saved object of a dreamland map outside the open set, matched against the server's lists.
  void RestoreDreamLand(const NFMsg::SceneObjData& saved, const NFMsg::SceneObjDynamic* dynamic,
                        std::map<std::int32_t, std::vector<DreamLandData>>& lists);
  // The server's dreamland groups on the layout's spawn areas.
  void SpawnDreamLand(const TileMapTable& table, SceneDataManager& data);
  // Hands an object this manager made back to the pool (nothing for any other).
  void Release(SceneObj* obj);

  std::string mTileMapName;
  // Every object this manager took from the pool and has not handed back.
  std::unordered_map<const SceneObj*, std::unique_ptr<SceneObj>> mOwned;
  OrderedMap<std::int32_t, SceneObjList> mDicSceneObj;
  std::unordered_map<std::int32_t, SceneObj*> mDicRealSceneObj;
  std::unordered_set<std::int32_t> mHashObstacle;
  std::vector<Actor*> mListActor;
  std::set<std::int32_t> mHashOpenTile;
  engine::Plane mMapPlane;
  engine::Rect mMapRange;
  std::int32_t mMinMapBuildFrame = 0;
  // Weak, so that an actor removed during the pass is skipped.
  std::vector<engine::Ref<Actor>> mListUpdateActor;
  std::int32_t mMapBuildFrame = 0;
  TileResourceCtrl mTileResourceCtrl;
  SceneObj* mPlayer = nullptr;
};

}  // namespace varnos
