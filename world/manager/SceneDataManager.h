#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/SceneObjType.h"
#include "core/base/OrderedMap.h"
#include "data/save/GameDataBase.h"
#include "data/save/IGameData.h"
#include "data/save/SaveRecords.pb.h"
#include "data/team/IMapItemCounts.h"
#include "net/messages/MsgNpc.h"
#include "platform/objects/PerRuntime.h"
#include "world/manager/CreateMobData.h"
#include "world/manager/DreamLandData.h"
#include "world/manager/MapTileAreaInfo.h"
#include "world/manager/MapTileAreaType.h"

namespace varnos {

// The player's world state between and across maps: the saved state of every map left in this
// run (by tile-map name), the current-scene record (where the player stands), and the facts the
// server sends on each map entry (used resources, removed NPCs and mobs, triggered areas,
// finished map events, item use counts, and the mobs, NPCs and dreamland objects it makes). It
// also owns the pending map events of the current map. A locally saved manager: its own record
// is the current scene; the maps are records named after them. Main thread only.
class SceneDataManager : public GameDataBase, public IGameData, public IMapItemCounts {
 public:
  static constexpr const char* kFullName = "SceneDataManager";
  // Its place among the per-connection managers.
  static constexpr int kRegistrationOrder = 7;
  // The key of a used resource: tile key x 10000 + resource row id.
  static constexpr std::int64_t kResourceKeyFactor = 10000;

  SceneDataManager();
  ~SceneDataManager() override;

  // The live instance (set by Init), or nullptr.
  static SceneDataManager* Instance() {
    SceneDataManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  // Joins the per-connection managers of the current runtime (seventh).
  static void Register();

  // ---- life cycle ---------------------------------------------------------------------------
  void Init() override;
  void Clear() override {}
  // After a login that is not a reconnection: restores the current scene (or starts in the last
  // town at (0, 0)), restores the partners' hit points and asks to enter the map.
  void StartLocalData();
  // The periodic save's current-scene record: counter + 1, the hero's cell and facing, the
  // partners' hit points, whose side holds the turn.
  void SaveCurScene();
  const NFMsg::CurScene& curScene() const { return mCurScene; }
  NFMsg::CurScene& mutableCurScene() { return mCurScene; }

  // ---- map states ---------------------------------------------------------------------------
  // Keeps the record as the map's state and queues it for the next commit (clearable folder).
  void SaveScene(const std::string& sceneName, std::shared_ptr<NFMsg::SaveTileMap> saveTileMap);
  // The state kept in this run, else the one read from the local save (not kept); none.
  std::shared_ptr<NFMsg::SaveTileMap> GetSaveTileMap(const std::string& tileMapName) const;
  // Forgets the map's state and deletes its saved record.
  void RemoveSceneData(const std::string& tileMapName);

  // ---- server updates -----------------------------------------------------------------------
  void UpdateResouceTime(std::string_view info, std::string_view npc, std::string_view mob);
  // "-1" means none (only that: "0" records area 0).
  void UpdateTileArea(std::string_view info);
  // "0" means none.
  void UpMapTileArea(std::string_view info);
  void UpdateMapItem(std::string_view info);
  void UpdateCreateMob(std::string_view info);
  void UpdateCreateNpcData(std::string_view info);
  void UpdateDreamLand(std::int32_t dataId, std::string_view info);
  // False when the area was recorded already.
  bool AddTileArea(std::int32_t id);
  void AddMapTileArea(std::int32_t id);
  void AddMapItemCount(std::int32_t configID);

  // ---- queries ------------------------------------------------------------------------------
  bool HasTileArea(std::int32_t id) const;
  const std::vector<std::int32_t>& tileAreaList() const { return mListTileArea; }
  bool HasMapTileArea(std::int32_t id) const;
  const std::vector<std::int32_t>& mapTileAreaList() const { return mListMapTileArea; }
  // Also the items' per-map counts from Init on (the quick bar's limit, endless costs).
  std::int32_t GetMapItemCount(std::int32_t configID) const override;
  bool HasNpc(std::int32_t key) const { return mHashNpc.contains(key); }
  bool HasMob(std::int32_t key) const { return mHashMob.contains(key); }
  bool HasResouce(std::int32_t key, std::int32_t res) const;
  // Whether the map builder is to create an object of the layout or the save; key is its tile
  // key in the layout (a saved object's starting key).
  bool HasTileData(SceneObjType type, std::int32_t spriteId, std::int32_t relevanceID,
                   std::int32_t key) const;
  const std::vector<CreateMobData>& GetCreateMob() const { return mListCreateMob; }
  const std::vector<MsgNpc>& GetCreateNpcInfo() const { return mListCreateNpcInfo; }
  const MsgNpc* GetCreateNpcInfo(std::int32_t id) const;
  const std::map<std::int32_t, std::vector<DreamLandData>>& GetDreamLandMob() const {
    return mDicDreamLand;
  }
  std::map<std::int32_t, std::vector<DreamLandData>>& GetDicDreamLandObj() {
    return mDicDreamLandObj;
  }
  std::int32_t dreamLandDataID = 0;
  void AddHashPos(std::int32_t pos) { mHashPos.insert(pos); }
  bool HasHashPos(std::int32_t pos) const { return mHashPos.contains(pos); }
  std::size_t hashPosCount() const { return mHashPos.size(); }

  // ---- map events of the current map --------------------------------------------------------
  // Rebuilds the pending events of the map being built (its row's events not yet finished).
  void StartScene();
  // Feeds an event to the pending events; those that finish are reported and dropped.
  void OnUpdateEvent(MapTileAreaType type, std::int32_t xpos, std::int32_t ypos,
                     std::int32_t param);
  // Advances the pending events by one round end, likewise.
  void UpdateTileAreaTurn();
  const std::vector<std::unique_ptr<MapTileAreaInfo>>& mapTileAreaInfos() const {
    return mListMapTileAreaInfo;
  }

 private:
  static inline engine::PerRuntime<SceneDataManager*> instance_;

  void FinishEvents(const std::function<bool(MapTileAreaInfo&)>& step);

  std::unordered_map<std::string, std::shared_ptr<NFMsg::SaveTileMap>> mDicScene;
  NFMsg::CurScene mCurScene;
  std::unordered_set<std::int64_t> mHashResouce;
  std::unordered_set<std::int32_t> mHashNpc;
  std::unordered_set<std::int32_t> mHashMob;
  std::unordered_set<std::int32_t> mHashPos;
  std::vector<std::int32_t> mListTileArea;
  std::vector<std::int32_t> mListMapTileArea;
  std::vector<std::unique_ptr<MapTileAreaInfo>> mListMapTileAreaInfo;
  OrderedMap<std::int32_t, std::int32_t> mDicItemUseCount;
  std::vector<CreateMobData> mListCreateMob;
  std::vector<MsgNpc> mListCreateNpcInfo;
  std::map<std::int32_t, std::vector<DreamLandData>> mDicDreamLand;
  std::map<std::int32_t, std::vector<DreamLandData>> mDicDreamLandObj;
};

}  // namespace varnos
