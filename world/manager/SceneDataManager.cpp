/*
 * Turns the text lists the server sends on map entry into sets, lists and maps, and answers from
 * them which objects the map builder may create. An update method empties its container before
 * filling it, so facts of the last map do not leak into the next. StartLocalData restores the
 * current-scene record and asks to enter the map; the finished-event list must be in place before
 * StartScene picks the pending events by it. SaveScene keeps a map's state in memory as well as
 * queueing it for the save.
 */
#include "world/manager/SceneDataManager.h"

#include <algorithm>
#include <utility>

#include "core/base/Parse.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/PartnerInfo.h"
#include "data/team/PartnerSelectType.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "world/manager/IMapRound.h"
#include "world/manager/MapMessages.h"
#include "world/manager/TileMapManager.h"
#include "world/manager/TileResourceCtrl.h"

// The hero's cell and facing come from the scene object the map manager made.
#include "world/objects/SceneObj.h"

namespace varnos {

namespace {

using Fields = std::vector<std::string_view>;

// Empty fields vanish, so "5,,7," splits into 5 and 7. Inside a record this moves later fields
// forward: "3,,9" reads as the two fields 3 and 9.
Fields SplitDrop(std::string_view text, std::string_view separators) {
  return engine::Split(text, separators, engine::EmptyFields::Drop);
}

// The numbers of a "," list; an entry that is not one is logged and left out.
template <class T, class Set>
void FillNumbers(std::string_view what, std::string_view text, Set& out) {
  for (std::string_view part : SplitDrop(text, ",")) {
    std::optional<T> value;
    // The width of T picks the parser: 64 bits for the resource keys, whose tile key times 10000
    // can outgrow 32 bits, and 32 bits for plain ids.
    if constexpr (sizeof(T) == 8) {
      value = Parse::Int64(part);
    } else {
      value = Parse::Int32(part);
    }
    if (!value) {
      engine::Log::Error(std::string(what) + ": \"" + std::string(part) +
                         "\" is not a number; left out");
      continue;
    }
    // A set takes the value by insert and swallows duplicates; a vector has no insert with one
    // argument, so it appends and keeps order and repeats.
    if constexpr (requires { out.insert(*value); }) {
      out.insert(*value);
    } else {
      out.push_back(*value);
    }
  }
}

// "id,count;id,count": entries without two numbers are logged and left out; a repeated id
// keeps its last count in the place it first had.
OrderedMap<std::int32_t, std::int32_t> ReadPairs(std::string_view what, std::string_view text) {
  OrderedMap<std::int32_t, std::int32_t> pairs;
  for (std::string_view entry : SplitDrop(text, ";")) {
    Fields parts = SplitDrop(entry, ",");
    std::optional<std::int32_t> id, count;
    if (parts.size() >= 2) {
      id = Parse::Int32(parts[0]);
      count = Parse::Int32(parts[1]);
    }
    if (!id || !count) {
      engine::Log::Error(std::string(what) + ": entry \"" + std::string(entry) +
                         "\" is not an id and a count; left out");
      continue;
    }
    pairs.Set(*id, *count);
  }
  return pairs;
}

LoaderManager* Loader() { return LoaderManager::Instance(); }

}  // namespace

SceneDataManager::SceneDataManager() : GameDataBase(kFullName) {}

// Both globals are cleared only while they still point here: if another instance has taken them
// over in its Init, its registration must survive this destructor.
SceneDataManager::~SceneDataManager() {
  if (SceneDataManager** slot = instance_.find(); slot && *slot == this) *slot = nullptr;
  if (IMapItemCounts::current() == this) IMapItemCounts::SetCurrent(nullptr);
}

void SceneDataManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<SceneDataManager>(); });
}

// The hooks capture nothing, so they stay callable after this object is gone: without an instance
// they do nothing, or answer 0 or false.
void SceneDataManager::Init() {
  instance_ = this;
  IMapItemCounts::SetCurrent(this);
  // The periodic save reaches the map and the current scene through these; they find the
  // instance and the map of the moment on every call.
  GameDataManager::saveTileMap = [] {
    if (TileMapManager* map = TileMapManager::current()) map->SaveScene();
  };
  GameDataManager::saveCurScene = [] {
    if (SceneDataManager* data = Instance()) data->SaveCurScene();
  };
  GameDataManager::curSceneHashIndex = []() -> std::int64_t {
    SceneDataManager* data = Instance();
    return data ? data->mCurScene.hashindex() : 0;
  };
  TileResourceCtrl::hasResouce = [](std::int32_t key, std::int32_t resource) {
    SceneDataManager* data = Instance();
    return data && data->HasResouce(key, resource);
  };
}

// ---- life cycle -------------------------------------------------------------------------------

void SceneDataManager::StartLocalData() {
  TeamManager* team = TeamManager::Instance();
  bool restored = PBDeSerialize<NFMsg::CurScene>(
      [this](NFMsg::CurScene& record) { mCurScene = std::move(record); }, true);
  // No usable record: start over from the last town. Cell (0, 0) is not meant as a real place;
  // TileMapManager::CreatePlayer reads it as "no cell given" and picks the layout's entry cell.
  if (!restored) {
    mCurScene.Clear();
    mCurScene.set_scenename(team && team->lastTownScene ? *team->lastTownScene : std::string());
    mCurScene.set_hashindex(team ? team->localSaveID : 0);
    mCurScene.set_playerxpos(0);
    mCurScene.set_playerypos(0);
  }
  if (team) {
    for (const NFMsg::Partner& saved : mCurScene.partners()) {
      if (auto partner = team->GetPartner(saved.id())) {
        partner->UpdateNFMsg(saved);
      } else {
        engine::Log::Error("have other parter id = " + std::to_string(saved.id()));
      }
    }
  }
  MapMessages::Instance().SendEnterMapReq(mCurScene.scenename(), mCurScene.playerxpos(),
                                          mCurScene.playerypos(), true);
}

// Updates the record in place, then queues it. Without a map the scene name, cell and facing keep
// their last values; with a map but no hero, only cell and facing do.
void SceneDataManager::SaveCurScene() {
  // The counter is a signed 64-bit value; it wraps rather than overflowing.
  mCurScene.set_hashindex(
      static_cast<std::int64_t>(static_cast<std::uint64_t>(mCurScene.hashindex()) + 1u));
  if (TileMapManager* map = TileMapManager::current()) {
    mCurScene.set_scenename(map->tileMapName());
    if (SceneObj* hero = map->player()) {
      mCurScene.set_playerxpos(hero->xPos());
      mCurScene.set_playerypos(hero->yPos());
      mCurScene.set_direction(static_cast<std::int32_t>(hero->moveDir()));
    }
  }
  // add_partners appends, so the list is emptied first; otherwise each save would repeat the
  // partners of the one before.
  mCurScene.clear_partners();
  if (TeamManager* team = TeamManager::Instance()) {
    for (const auto& partner : team->GetPartnerInfoList(PartnerSelectType::all))
      *mCurScene.add_partners() = partner->GetNFMsg();
  }
  mCurScene.set_nowcamp(IMapRound::PlayerOperation() ? 0 : 1);
  ProtobufSave(mCurScene, true);
}

// ---- map states -------------------------------------------------------------------------------

void SceneDataManager::SaveScene(const std::string& sceneName,
                                 std::shared_ptr<NFMsg::SaveTileMap> saveTileMap) {
  if (!saveTileMap) return;
  // Must come before the move, which leaves saveTileMap empty. The kept state is the caller's own
  // object, not a copy: TileMapManager goes on writing into the same record at its next save.
  ProtobufSave(sceneName, *saveTileMap, true);
  mDicScene[sceneName] = std::move(saveTileMap);
}

std::shared_ptr<NFMsg::SaveTileMap> SceneDataManager::GetSaveTileMap(
    const std::string& tileMapName) const {
  if (auto it = mDicScene.find(tileMapName); it != mDicScene.end()) return it->second;
  std::shared_ptr<NFMsg::SaveTileMap> loaded;
  PBDeSerialize<NFMsg::SaveTileMap>(
      tileMapName,
      [&loaded](NFMsg::SaveTileMap& record) {
        loaded = std::make_shared<NFMsg::SaveTileMap>(std::move(record));
      },
      true);
  return loaded;
}

void SceneDataManager::RemoveSceneData(const std::string& tileMapName) {
  mDicScene.erase(tileMapName);
  RemoveChace(tileMapName, true);
}

// ---- server updates ---------------------------------------------------------------------------

void SceneDataManager::UpdateResouceTime(std::string_view info, std::string_view npc,
                                         std::string_view mob) {
  // "0" has to be caught before parsing: read as a list it would record key 0 as used or removed.
  mHashResouce.clear();
  if (info != "0") FillNumbers<std::int64_t>("sEnterMap info", info, mHashResouce);
  mHashNpc.clear();
  if (npc != "0") FillNumbers<std::int32_t>("sEnterMap npc", npc, mHashNpc);
  mHashMob.clear();
  if (mob != "0") FillNumbers<std::int32_t>("sEnterMap mob", mob, mHashMob);
  // No text comes for these positions, but they belong to the map just left, so they go with the
  // other facts.
  mHashPos.clear();
}

void SceneDataManager::UpdateTileArea(std::string_view info) {
  mListTileArea.clear();
  if (info != "-1") FillNumbers<std::int32_t>("sEnterMap tileArea", info, mListTileArea);
}

void SceneDataManager::UpMapTileArea(std::string_view info) {
  mListMapTileArea.clear();
  if (info != "0") FillNumbers<std::int32_t>("sEnterMap mapTileArea", info, mListMapTileArea);
}

void SceneDataManager::UpdateMapItem(std::string_view info) {
  mDicItemUseCount.Clear();
  if (info != "0") mDicItemUseCount = ReadPairs("sEnterMap mapUseLimit", info);
}

void SceneDataManager::UpdateCreateMob(std::string_view info) {
  mListCreateMob.clear();
  if (info == "0") return;
  // ReadPairs merges repeats: "12,2;12,5" asks for five of mob 12, not seven.
  for (const auto& [mob, count] : ReadPairs("sEndlessMobs", info))
    mListCreateMob.push_back({mob, count});
}

void SceneDataManager::UpdateCreateNpcData(std::string_view info) {
  mListCreateNpcInfo.clear();
  for (std::string_view entry : SplitDrop(info, "|")) {
    if (auto npc = MsgNpc::Parse(entry)) {
      mListCreateNpcInfo.push_back(std::move(*npc));
    } else {
      engine::Log::Error("sCreateNpc: NPC record \"" + std::string(entry) +
                         "\" is malformed; left out");
    }
  }
}

void SceneDataManager::UpdateDreamLand(std::int32_t dataId, std::string_view info) {
  dreamLandDataID = dataId;
  mDicDreamLandObj.clear();
  mDicDreamLand.clear();
  // The place in the "|" list is the group number, counted before the "0" test so that an empty
  // group still uses up its number. "0|0|31,900" gives only group 2: treasure 31 with object id
  // 900. An empty group has to be sent as "0", because an empty field is dropped and would shift
  // the later groups.
  std::int32_t group = -1;
  for (std::string_view groupText : SplitDrop(info, "|")) {
    ++group;
    if (groupText == "0") continue;
    // Group 2 holds walls (treasures), 3 NPCs, every other group mobs.
    SceneObjType type = group == 2   ? SceneObjType::Wall
                        : group == 3 ? SceneObjType::NPC
                                     : SceneObjType::Mob;
    std::vector<DreamLandData> list;
    for (std::string_view entry : SplitDrop(groupText, ";")) {
      Fields parts = SplitDrop(entry, ",");
      std::optional<std::int32_t> mobid;
      std::optional<std::int64_t> objId;
      if (parts.size() >= 2) {
        mobid = Parse::Int32(parts[0]);
        objId = Parse::Int64(parts[1]);
      }
      if (!mobid || !objId) {
        engine::Log::Error("sDreamLandMobs: entry \"" + std::string(entry) +
                           "\" is not an id and an object id; left out");
        continue;
      }
      DreamLandData data;
      data.mobid = *mobid;
      data.objId = *objId;
      if (parts.size() >= 3) data.name = std::string(parts[2]);
      data.type = type;
      // The entry is kept twice: by group for SpawnDreamLand, and by id for RestoreDreamLand,
      // which takes entries out as it matches them. The copy comes first because the second push
      // moves the data away.
      list.push_back(data);
      mDicDreamLandObj[data.mobid].push_back(std::move(data));
    }
    mDicDreamLand[group] = std::move(list);
  }
}

bool SceneDataManager::AddTileArea(std::int32_t id) {
  if (HasTileArea(id)) return false;
  // Appended at the end, because the map's StartScene replays the areas in list order and a later
  // one may close what an earlier one opened.
  mListTileArea.push_back(id);
  return true;
}

void SceneDataManager::AddMapTileArea(std::int32_t id) {
  if (!HasMapTileArea(id)) mListMapTileArea.push_back(id);
}

void SceneDataManager::AddMapItemCount(std::int32_t configID) {
  const std::int32_t* count = mDicItemUseCount.Find(configID);
  mDicItemUseCount.Set(configID, count ? *count + 1 : 1);
}

// ---- queries ----------------------------------------------------------------------------------

bool SceneDataManager::HasTileArea(std::int32_t id) const {
  return std::find(mListTileArea.begin(), mListTileArea.end(), id) != mListTileArea.end();
}

bool SceneDataManager::HasMapTileArea(std::int32_t id) const {
  return std::find(mListMapTileArea.begin(), mListMapTileArea.end(), id) != mListMapTileArea.end();
}

std::int32_t SceneDataManager::GetMapItemCount(std::int32_t configID) const {
  const std::int32_t* count = mDicItemUseCount.Find(configID);
  return count ? *count : 0;
}

bool SceneDataManager::HasResouce(std::int32_t key, std::int32_t res) const {
  // Tile key 3 with resource row 25 gives 30025. Two pairs can share a number once row ids leave
  // the range 0 to 9999.
  return mHashResouce.contains(static_cast<std::int64_t>(key) * kResourceKeyFactor + res);
}

bool SceneDataManager::HasTileData(SceneObjType type, std::int32_t spriteId,
                                   std::int32_t relevanceID, std::int32_t key) const {
  LoaderManager* loader = Loader();
  if (type == SceneObjType::Mob) return !HasMob(key);
  if (type == SceneObjType::NPC) {
    auto row = loader ? loader->GetConfigData<NpcData>(relevanceID) : nullptr;
    if (!row) return false;
    // An NPC whose game event is finished stays away even if the server does not list it as
    // removed.
    if (row->disappearGameEvent != 0) {
      TeamManager* team = TeamManager::Instance();
      if (team && team->HasFinishGameEvent(row->disappearGameEvent)) return false;
    }
    return !HasNpc(key);
  }
  // The low 24 bits of the sprite id plus one name the resource row, so sprite 41 means row 42. A
  // sprite without a row cannot have been used up, and its object is made.
  auto resource =
      loader ? loader->GetConfigData<ResourcesData>((spriteId & 0xFFFFFF) + 1) : nullptr;
  if (!resource) return true;
  return !HasResouce(key, resource->id);
}

// The pointer aims into the list and is dead after the next UpdateCreateNpcData.
const MsgNpc* SceneDataManager::GetCreateNpcInfo(std::int32_t id) const {
  for (const MsgNpc& npc : mListCreateNpcInfo)
    if (npc.id == id) return &npc;
  return nullptr;
}

// ---- map events -------------------------------------------------------------------------------

void SceneDataManager::StartScene() {
  // Emptied before the early returns, so a map without a row or events does not inherit the
  // pending events of the last one.
  mListMapTileAreaInfo.clear();
  TeamManager* team = TeamManager::Instance();
  LoaderManager* loader = Loader();
  if (!team || !loader || !team->nowSceneName) return;
  auto row = loader->GetStringConfigData<MapData>(*team->nowSceneName);
  if (!row || row->tileAreas.empty()) return;
  std::vector<std::int32_t> ids;
  FillNumbers<std::int32_t>("MapData tileAreas", row->tileAreas, ids);
  for (std::int32_t id : ids) {
    if (HasMapTileArea(id)) continue;
    if (auto info = MapTileAreaInfo::NewMapTileAreaInfo(id))
      mListMapTileAreaInfo.push_back(std::move(info));
  }
}

void SceneDataManager::OnUpdateEvent(MapTileAreaType type, std::int32_t xpos, std::int32_t ypos,
                                     std::int32_t param) {
  FinishEvents([&](MapTileAreaInfo& info) { return info.OnUpdateEvent(type, xpos, ypos, param); });
}

void SceneDataManager::UpdateTileAreaTurn() {
  FinishEvents([](MapTileAreaInfo& info) { return info.UpdateTileAreaTurn(); });
}

// step tells whether a condition finished during this call; only then is the whole event tested.
// With three events of which the second finishes, the third moves to index 1 and is the next one
// stepped.
void SceneDataManager::FinishEvents(const std::function<bool(MapTileAreaInfo&)>& step) {
  // An event that finishes is dropped first and then reported; the walk goes on with the one
  // that moved into its place.
  for (std::size_t i = 0; i < mListMapTileAreaInfo.size();) {
    MapTileAreaInfo& info = *mListMapTileAreaInfo[i];
    if (step(info) && info.isFinish()) {
      // Ownership moves out before the erase, which would otherwise destroy the event that
      // OnFinish is called on. The reference info must not be used after this.
      std::unique_ptr<MapTileAreaInfo> done = std::move(mListMapTileAreaInfo[i]);
      mListMapTileAreaInfo.erase(mListMapTileAreaInfo.begin() + static_cast<std::ptrdiff_t>(i));
      done->OnFinish();
    } else {
      ++i;
    }
  }
}

}  // namespace varnos
