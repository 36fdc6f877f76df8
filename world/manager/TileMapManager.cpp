/*
 * Builds, holds and tears down the scene objects of one map, and answers who stands where and who
 * may walk where. Two indexes share that work: mDicSceneObj lists the objects registered at a cell
 * and layer, mDicRealSceneObj names the one that occupies it, footprints and planned moves
 * included, so a change of place has to reach both. Objects are made by NewSceneObj, owned by
 * mOwned and handed back to the pool by Release. InitData runs first, then CreatePlayer, then
 * StartScene, which merges layout, save and server facts. Afterwards the hero's steps arrive in
 * OnCoordinateChange, which triggers areas and opens the mask.
 */
#include "world/manager/TileMapManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/GridMap.h"
#include "core/LayerManager.h"
#include "core/TileMapLayer.h"
#include "core/Utils.h"
#include "core/base/Parse.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/objects/GameObject.h"
#include "ui/window/IGuideManager.h"
#include "world/grid/FindPath.h"
#include "world/manager/MapMessages.h"
#include "world/manager/SceneDataManager.h"
#include "world/objects/SceneObj.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/tilemap/TileMapMask.h"

// The kinds whose own fields the map reads or writes.
#include "actors/Actor.h"
#include "actors/LifeTarget.h"
#include "actors/Mob.h"
#include "actors/NPC.h"
#include "actors/Partner.h"
#include "actors/Player.h"
#include "actors/Target.h"
#include "features/items/BagManager.h"
#include "world/kinds/Wall.h"

namespace varnos {

namespace {

using GM = Korbane::GridMap;

// Layers of one cell. The floor and surface layers decide what can be walked on; the obscured
// layer is where actors, walls and treasures stand, and an object there blocks the cell. Loops
// over layers run from 0 to kLayerCount - 1.
constexpr int kFloorLayer = 1;
constexpr int kSurfaceLayer = 2;
constexpr int kObscuredLayer = 3;
constexpr int kLayerCount = 4;
// The 14-bit coordinates of a tile key.
constexpr int kKeyMin = -8192;
// Fourteen bits hold 16384 values, here -8192 to 8191. ExceedBorder falls back on this range while
// there is no tile map.
constexpr int kKeyMax = 8191;

Actor* AsActor(SceneObj* obj) { return dynamic_cast<Actor*>(obj); }

// The ledger cell is where the actor's planned moves have taken it. It can be ahead of xPos and
// yPos, the cell at which the object is still registered.
int LedgerX(const Actor* actor) { return actor->tallyBook.curXpos(); }
int LedgerY(const Actor* actor) { return actor->tallyBook.curYpos(); }

// some asks for equal camps and diff for unequal ones; any other value lets every pair through.
bool SameCamp(FindCampType campType, const Actor* a, const Actor* b) {
  switch (campType) {
    case FindCampType::some:
      return a->targetCamp == b->targetCamp;
    case FindCampType::diff:
      return a->targetCamp != b->targetCamp;
    default:
      return true;
  }
}

int Manhattan(const SceneObj* obj, int x, int y) {
  return Utils::GetCoordinateDistance(obj->xPos(), x, obj->yPos(), y);
}

// Objects by layer, the layers in the order they first appear.
using LayerGroups = std::vector<std::pair<int, std::vector<SceneObj*>>>;

// Use the reference before the next call: a new layer is appended to the vector, which may move
// the groups already in it.
std::vector<SceneObj*>& GroupOf(LayerGroups& groups, int layer) {
  for (auto& group : groups)
    if (group.first == layer) return group.second;
  groups.emplace_back(layer, std::vector<SceneObj*>());
  return groups.back().second;
}

// Stable, so objects at the same distance keep the order in which the area lists them, and the
// reveal and closing waves run in a fixed order.
void SortByDistance(std::vector<SceneObj*>& group, int x, int y) {
  std::stable_sort(group.begin(), group.end(), [x, y](const SceneObj* a, const SceneObj* b) {
    return Manhattan(a, x, y) < Manhattan(b, x, y);
  });
}

int TileLayerIndex(SpriteTileMap* map, int layer) {
  return map->GetLayerIndex(static_cast<TileMapLayer>(layer));
}

MapType NowMapType() {
  TeamManager* team = TeamManager::Instance();
  return team ? team->nowMapType() : MapType::normal;
}

}  // namespace

// The scene-object interface is switched together with the manager, so code that asks ISceneObjMap
// and code that asks current() see the same map. Null clears both.
void TileMapManager::SetCurrent(TileMapManager* manager) {
  current_ = manager;
  ISceneObjMap::SetCurrent(manager ? &manager->mSceneMap : nullptr);
}

SpriteTileMap* TileMapManager::SceneMap::tileMap() { return owner_.tileMap.get(); }

TileMapMask* TileMapManager::SceneMap::tileMapBlackMask() { return owner_.tileMapBlackMask.get(); }

SceneObj* TileMapManager::SceneMap::GetSceneActor(int x, int y) {
  return owner_.GetSceneActor(x, y);
}

// An object that is no Actor, or a missing hero, casts to null, and for a null mover the answer is
// false.
bool TileMapManager::SceneMap::CanWalk(SceneObj* actor, int x, int y) {
  // Without an actor the hero is asked about.
  const Actor* mover = AsActor(actor ? actor : owner_.mPlayer);
  return owner_.CanWalk(mover, x, y);
}

TileMapManager::TileMapManager() = default;

// The map stays current while Destory runs, so destroy hooks can still reach it; only then is it
// withdrawn, and only if another manager has not taken its place.
TileMapManager::~TileMapManager() {
  if (!mDicSceneObj.empty() || !mOwned.empty()) Destory();
  if (current() == this) SetCurrent(nullptr);
}

// ---- frame steps and bounds ---------------------------------------------------------------------

void TileMapManager::MaxMinRect(const SpriteTileMap& map) {
  // Finds two opposite corners of the map and turns them into world space. With origin (0, 0),
  // tiles of 1 by 0.5 and 20 by 10 of them, the high corner is (20, 5); for tile type 1 the low
  // corner moves in by half a tile across and a whole tile up, to (0.5, 0.5).
  const engine::Vector3& o = map.data.tileOrigin;
  const engine::Vector3& s = map.data.tileSize;
  const float w = static_cast<float>(map.width);
  const float h = static_cast<float>(map.height);
  engine::Vector3 low = o;
  if (map.data.tileType == 1) low = o + engine::Vector3(s.x * 0.5f, s.y, 0.0f);
  engine::Vector3 high(o.x + s.x * w, o.y + s.y * h, 0.0f);
  const engine::Transform* t = map.transform();
  engine::Vector3 a = t ? t->TransformPoint(low) : low;
  engine::Vector3 b = t ? t->TransformPoint(high) : high;
  mMapRange = engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y);
  // The third point takes its x from one corner and its y from the other, so the three span a
  // plane unless the map has no width or height.
  mMapPlane = engine::Plane(a, b, engine::Vector3(a.x, b.y, b.z));
}

void TileMapManager::Update() {
  // Walks a snapshot, because OnUpdate may add, remove or move actors and each of these edits
  // mListActor. An actor added during the walk gets its first update in the next frame; one that
  // is gone by its turn is caught by the null test.
  mListUpdateActor.assign(mListActor.begin(), mListActor.end());
  for (const engine::Ref<Actor>& ref : mListUpdateActor) {
    Actor* actor = ref.get();
    if (actor && actor->canvas) actor->OnUpdate();
  }
  // A countdown in frames. An icon change sets it back to its full length, so a burst of changes
  // ends in one rebuild after the last of them: set to 3, it builds on the third Update.
  if (mMinMapBuildFrame >= 1) {
    if (--mMinMapBuildFrame == 0)
      if (SpriteTileMap* minMap = mMinMapTileMap.get()) minMap->Build();
  }
}

void TileMapManager::LateUpdate() {
  if (mMapBuildFrame >= 1) {
    if (--mMapBuildFrame == 0)
      if (SpriteTileMap* map = tileMap.get()) map->Build();
  }
}

// ---- building and tearing down ------------------------------------------------------------------

void TileMapManager::InitData(SpriteTileMap* map, SpriteTileMap* minMapTile,
                              const std::string& name) {
  // The map stage loaded the layout before it builds, so the loader answers from its cache.
  std::shared_ptr<const TileMapTable> layout;
  // The callback writes to a local by reference, so it has to run before GetTileMapTable returns.
  // With a cached layout it does; a layout still being loaded would break this.
  if (LoaderManager* loader = LoaderManager::Instance()) {
    loader->GetTileMapTable(
        name, [&layout](const std::shared_ptr<const TileMapTable>& table) { layout = table; });
  }
  InitData(map, minMapTile, name, std::move(layout));
}

void TileMapManager::InitData(SpriteTileMap* map, SpriteTileMap* minMapTile,
                              const std::string& name, std::shared_ptr<const TileMapTable> table) {
  tileMap = map;
  mMinMapTileMap = minMapTile;
  mTileMapName = name;
  mTileMapTable = std::move(table);
  if (!mTileMapTable)
    engine::Log::Error("TileMapManager: the layout of " + name +
                       " is not loaded; the map is built without one");
  if (SceneDataManager* data = SceneDataManager::Instance())
    mSaveTileMap = data->GetSaveTileMap(name);
  // Name, layout and saved state are set by now, so the other steps can run without a tile map.
  // Only the bounds and the mask, which need one, are skipped.
  if (!map) {
    engine::Log::Error("TileMapManager: no tile map for " + name);
    return;
  }
  MaxMinRect(*map);

  // A mask already under the map is reset and reused; a second one would lie on top of it.
  TileMapMask* mask = Utils::GetUIWidget<TileMapMask>(map->transform(), kBlackMask);
  if (!mask) {
    engine::GameObject* go = engine::GameObject::Create(kBlackMask);
    mask = go->AddComponent<TileMapMask>();
    go->SetLayer(LayerManager::minMaskLayer());
    mask->SetMatName("WarMaterial");
    Utils::SetTransParent(go, map->transform());
    mask->GenerateMesh(map);
  } else {
    mask->Reset();
  }
  tileMapBlackMask = mask;
  // Set on each call, also for a reused mask, since the type of the current map can differ from
  // the one the mask was made for. The first child has to follow its parent's layer.
  const int layer = NowMapType() == MapType::dreamland ? LayerManager::obstacleLayer()
                                                       : LayerManager::minMaskLayer();
  engine::GameObject* maskObject = mask->gameObject();
  maskObject->SetLayer(layer);
  if (maskObject->transform()->childCount() > 0)
    maskObject->transform()->GetChild(0)->gameObject()->SetLayer(layer);
  mask->SetHighLayer(CanvasWeight::Weight1);
  mask->SetColor(GameUtils::minMapMaskColor);
}

// Leaves x and y untouched when there is no layout, or when a fam map lists no random tiles.
// Callers therefore pass (0, 0) in and read (0, 0) coming back as "no entry cell".
void TileMapManager::EntryCell(int& x, int& y) const {
  const TileMapTable* table = mTileMapTable.get();
  if (!table) return;
  const MapType type = NowMapType();
  auto pick = [](const std::vector<std::int32_t>& keys, int& px, int& py) {
    // Relies on Random leaving out its upper bound: with three keys the index is 0, 1 or 2. The
    // other draws in this class count on the same.
    const std::int32_t key =
        keys[static_cast<std::size_t>(GameUtils::Random(0, static_cast<int>(keys.size())))];
    px = GM::GetX(key);
    py = GM::GetY(key);
  };
  // A fam map enters at a random tile. In a dreamland the first random-enemy area is the entry
  // area, which is why SpawnDreamLand places its groups from the second area on. Every other case
  // uses the layout's start cell.
  if (type == MapType::fam) {
    if (!table->randomTiles.empty()) pick(table->randomTiles, x, y);
  } else if (type == MapType::dreamland && !table->randomEnemyTiles.empty() &&
             !table->randomEnemyTiles.front().areas.empty()) {
    pick(table->randomEnemyTiles.front().areas, x, y);
  } else {
    x = table->startX;
    y = table->startY;
  }
}

SceneObj* TileMapManager::CreatePlayer(int xPos, int yPos, bool gameSatrt) {
  const TileMapTable* table = mTileMapTable.get();
  // (0, 0) means that no cell was asked for. A cell off the map is turned into (0, 0) as well, so
  // both cases get the layout's entry cell below.
  if ((xPos != 0 || yPos != 0) && ExceedBorder(xPos, yPos)) {
    engine::Log::Warning("TileMapManager: the entry cell " + std::to_string(xPos) + "," +
                         std::to_string(yPos) + " lies off the map " + mTileMapName +
                         "; the hero enters at the map's entry cell");
    xPos = 0;
    yPos = 0;
  }
  if (xPos == 0 && yPos == 0 && table) EntryCell(xPos, yPos);
  if (Player::Instance() || mPlayer) engine::Log::Error("CreatePlayer error!!!");
  SceneObj* hero = NewSceneObj(SceneObjType::Player, xPos, yPos, kObscuredLayer, -1);
  if (!hero) return nullptr;
  mPlayer = hero;
  MoveDirection facing = table ? table->startDir : MoveDirection::Forward;
  TeamManager* team = TeamManager::Instance();
  // Saved facing and dynamic state count only when the game starts; on a later map change the hero
  // takes the layout's start direction. The mask with 3 keeps the value within the four
  // directions, so a stored 5 reads as 1.
  if (gameSatrt) {
    SceneDataManager* data = SceneDataManager::Instance();
    if (team && team->localSaveID > 0 && data)
      facing = static_cast<MoveDirection>(data->curScene().direction() & 3);
    if (mSaveTileMap && mSaveTileMap->has_playerdyn())
      hero->SetSceneObjDynamic(&mSaveTileMap->playerdyn());
  }
  hero->SetMoveDir(facing);
  if (auto* player = dynamic_cast<Player*>(hero))
    player->CreatePlayer(team ? team->nowPartner() : nullptr);
  return hero;
}

// Fills the map in an order that matters: pending events, the set of open keys, layout objects,
// saved objects outside that set, explored cells, server mobs and NPCs, dreamland objects, and
// last the check of the hero's cell. CreatePlayer should have run before, since opening the mask
// and the last check work on mPlayer.
void TileMapManager::StartScene(bool gameSatrt) {
  const MapType type = NowMapType();
  SceneDataManager* data = SceneDataManager::Instance();
  if (data) data->StartScene();
  if (type == MapType::dreamland) {
    LoaderManager* loader = LoaderManager::Instance();
    // A missing row or an empty skill text falls back on the default list. The list is made anew
    // here, so the skills of an earlier dreamland do not pile up.
    auto row =
        loader && data ? loader->GetConfigData<DreamlandData>(data->dreamLandDataID) : nullptr;
    std::string_view skills =
        row && !row->useitemid.empty() ? std::string_view(row->useitemid) : kDefaultDreamLandSkills;
    npcSkills.emplace();
    for (std::string_view part : engine::Split(skills, ",", engine::EmptyFields::Drop))
      npcSkills->emplace_back(part);
  }
  const TileMapTable* table = mTileMapTable.get();
  if (!table) {
    engine::Log::Error("TileMapManager: " + mTileMapName + " has no layout; nothing is built");
    return;
  }

  // The open set: the layout's first objects, then the recorded areas in their order.
  std::vector<std::int32_t> open;
  std::unordered_set<std::int32_t> inOpen;
  // The vector keeps the order in which objects are built; the set beside it makes the tests for
  // duplicates cheap. Both have to be changed together.
  auto add = [&](std::int32_t key) {
    if (inOpen.insert(key).second) open.push_back(key);
  };
  for (std::int32_t key : table->initTiles) add(key);
  if (data) {
    for (std::int32_t id : data->tileAreaList()) {
      const struct TileArea* area = table->GetTileArea(id);
      if (!area) continue;
      // Within one area the openings come before the closings, so a key named in both ends up
      // closed. With first objects 10 and 11, an area that opens 12 and closes 10 leaves 11 and
      // 12.
      for (std::int32_t key : area->openArea) add(key);
      for (std::int32_t key : area->closeArea)
        if (inOpen.erase(key)) std::erase(open, key);
    }
  }
  mTileResourceCtrl.InitTile(*table, open);
  // Refilled from the list after InitTile, so that the set agrees with the list whatever that call
  // did to it.
  inOpen.clear();
  inOpen.insert(open.begin(), open.end());

  // The save's first record of each key, as GetSceneObjData and GetSceneObjDynamic find them.
  std::unordered_map<std::int32_t, const NFMsg::SceneObjData*> savedData;
  // try_emplace ignores later records of a key. The pointers aim into mSaveTileMap and hold only
  // as long as its lists stay untouched, so no SaveScene may run before this method is done.
  std::unordered_map<std::int32_t, const NFMsg::SceneObjDynamic*> savedDynamic;
  if (mSaveTileMap) {
    for (const NFMsg::SceneObjData& d : mSaveTileMap->objdata())
      savedData.try_emplace(d.nowid(), &d);
    for (const NFMsg::SceneObjDynamic& d : mSaveTileMap->objdynamic())
      savedDynamic.try_emplace(d.nowid(), &d);
  }
  auto dataOf = [&](std::int32_t key) {
    auto it = savedData.find(key);
    return it == savedData.end() ? nullptr : it->second;
  };
  auto dynamicOf = [&](std::int32_t key) {
    auto it = savedDynamic.find(key);
    return it == savedDynamic.end() ? nullptr : it->second;
  };
  // Asks the world state whether an object is still to exist; without world state everything is
  // built.
  auto keep = [&](SceneObjType kind, std::int32_t sprite, std::int32_t relevance,
                  std::int32_t key) {
    return !data || data->HasTileData(kind, sprite, relevance, key);
  };

  // The hero is CreatePlayer's alone: a layout or saved record of its kind is bad input.
  auto hero = [](SceneObjType kind, std::int32_t key) {
    if (kind != SceneObjType::Player) return false;
    engine::Log::Error("TileMapManager: a hero record at " + std::to_string(GM::GetX(key)) + "," +
                       std::to_string(GM::GetY(key)) + " is left out");
    return true;
  };
  // The saved objects stand in for the layout only at a game start and only if the save has any.
  // On a later visit the layout is built again, less what the server lists as used or removed.
  const bool fromSave = mSaveTileMap && mSaveTileMap->objdata_size() > 0 && gameSatrt;
  // The layout keys the saved objects started from: a mob that walked away is not missing.
  std::unordered_set<std::int32_t> savedHomes;
  if (fromSave) {
    for (const NFMsg::SceneObjData& d : mSaveTileMap->objdata()) {
      // The dynamic record names the key the object started from; without one it never left. A mob
      // that began at key 40 and was saved at 55 puts 40 into the set, so the layout's mob at 40
      // is not made a second time.
      const NFMsg::SceneObjDynamic* dynamic = dynamicOf(d.nowid());
      savedHomes.insert(dynamic ? dynamic->oldid() : d.nowid());
    }
  }
  for (std::int32_t key : open) {
    const TileData* layout = table->GetTileData(key);
    if (!layout || hero(layout->sceneObjType, key)) continue;
    if (!fromSave) {
      if (keep(layout->sceneObjType, layout->spriteId, layout->relevanceID, key))
        CreateSceneObj(layout);
      continue;
    }
    const NFMsg::SceneObjData* saved = dataOf(key);
    if (!saved) {
      // The server's list of the fallen is the truth: one the save lost but the list does not
      // name is a kill the server never took, and it stands again.
      if (ServerKeepsKills(*layout) && !savedHomes.contains(key) &&
          keep(layout->sceneObjType, layout->spriteId, layout->relevanceID, key)) {
        engine::Log::Info("TileMapManager: the " + engine::EnumName(layout->sceneObjType) + " at " +
                          std::to_string(GM::GetX(key)) + "," + std::to_string(GM::GetY(key)) +
                          " of " + mTileMapName +
                          " fell without the server taking it; it stands again");
        CreateSceneObj(layout);
      }
      continue;
    }
    if (hero(static_cast<SceneObjType>(saved->sceneobjtype()), key)) continue;
    const NFMsg::SceneObjDynamic* dynamic = dynamicOf(key);
    // The server's lists go by the starting key, so an object that has moved is looked up under
    // its home and not under the cell it was saved on.
    const std::int32_t home = dynamic ? dynamic->oldid() : saved->nowid();
    if (keep(static_cast<SceneObjType>(saved->sceneobjtype()), saved->spriteid(),
             saved->relevanceid(), home))
      CreateSceneObj(saved, dynamic, std::nullopt);
  }

  // Second pass, for saved objects whose cell is not in the open set: they walked there or were
  // made during play. At a game start all kinds come back; on a later visit to a normal map only
  // floor and water do, and on a later visit to another map type nothing does.
  if (mSaveTileMap && (type == MapType::normal || gameSatrt)) {
    for (const NFMsg::SceneObjData& saved : mSaveTileMap->objdata()) {
      if (inOpen.contains(saved.nowid())) continue;
      const NFMsg::SceneObjDynamic* dynamic = dynamicOf(saved.nowid());
      const auto kind = static_cast<SceneObjType>(saved.sceneobjtype());
      if (hero(kind, saved.nowid())) continue;
      if (type == MapType::dreamland && data) {
        RestoreDreamLand(saved, dynamic, data->GetDicDreamLandObj());
      } else if (gameSatrt || kind == SceneObjType::Floor || kind == SceneObjType::Water) {
        CreateSceneObj(&saved, dynamic, std::nullopt);
      }
    }
  }

  mHashOpenTile.clear();
  TileMapMask* mask = tileMapBlackMask.get();
  // With a save the explored cells are exactly its walk points, and nothing is opened around the
  // hero here. Only a map without a save starts with the cells around the hero.
  if (mSaveTileMap) {
    for (std::int32_t key : mSaveTileMap->walkpoint()) {
      mHashOpenTile.insert(key);
      if (mask) mask->SetTileOpen(GM::GetX(key), GM::GetY(key), true);
    }
    if (mask) mask->Build();
  } else if (mPlayer) {
    OpenTile(mPlayer->xPos(), mPlayer->yPos());
  }

  if (data) {
    // Works on a copy, and a drawn cell is taken out of it, so no list entry is used for two mobs.
    // When the cells run out the rest is not made: five mobs on three cells give three.
    std::vector<std::int32_t> cells = table->randomTiles;
    for (const CreateMobData& mob : data->GetCreateMob()) {
      for (std::int32_t i = 0; i < mob.count && !cells.empty(); ++i) {
        const int at = GameUtils::Random(0, static_cast<int>(cells.size()));
        const std::int32_t key = cells[static_cast<std::size_t>(at)];
        cells.erase(cells.begin() + at);
        CreateMob(GM::GetX(key), GM::GetY(key), mob.mobid);
      }
    }
    // A copy: creating an NPC never changes the list, but the NPC may ask the world state.
    const std::vector<MsgNpc> npcs = data->GetCreateNpcInfo();
    for (const MsgNpc& npc : npcs)
      if (CheckDraw(npc.id)) CreateNpc(GM::GetX(npc.id), GM::GetY(npc.id), npc.configID);
  }

  // Only for a fresh entry: at a game start the dreamland's objects came back through
  // RestoreDreamLand, and spawning here would double them.
  if (type == MapType::dreamland && !gameSatrt && data) SpawnDreamLand(*table, *data);
  // Has to come after the building, because it tests the ground under the hero and looks for other
  // objects on its cell.
  SettleHeroCell();

  if (SpriteTileMap* map = tileMap.get()) map->Build();
  // One frame: the minimap is built in the next Update.
  mMinMapBuildFrame = 1;
}

// Decides whether a layout object that the save lacks may stand again. For kinds other than mobs
// and NPCs the answer is no, so StartScene takes a missing record as gone for good.
bool TileMapManager::ServerKeepsKills(const TileData& layout) {
  if (layout.sceneObjType == SceneObjType::Mob) return true;
  if (layout.sceneObjType != SceneObjType::NPC) return false;
  // Only NPCs with a model report their death ("cKillNpc").
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<NpcData>(layout.relevanceID) : nullptr;
  return row && row->modelID != 0;
}

void TileMapManager::SettleHeroCell() {
  auto* hero = dynamic_cast<Actor*>(mPlayer);
  if (!hero) return;
  const int x = hero->xPos();
  const int y = hero->yPos();
  // CanWalk cannot be asked, since the hero itself occupies the cell and the answer would be no.
  // The cell's list is searched for anyone else instead, and the ground is tested on its own.
  bool alone = true;
  if (const SceneObjList* here = GetSceneObjs(kObscuredLayer, x, y))
    for (const SceneObj* obj : here->sceneObjs()) alone = alone && obj == hero;
  if (alone && GroundTakes(hero->moveType(), x, y)) return;
  int ex = 0, ey = 0;
  EntryCell(ex, ey);
  const std::string cell = std::to_string(x) + "," + std::to_string(y);
  // Either the layout offers no entry cell, or the hero already stands on it. There is nowhere
  // better to go, so the hero stays.
  if ((ex == 0 && ey == 0) || (ex == x && ey == y)) {
    engine::Log::Error("TileMapManager: the hero cannot stand on its cell " + cell + " of " +
                       mTileMapName + ", the map's entry cell");
    return;
  }
  engine::Log::Warning("TileMapManager: the entry cell " + cell + " of " + mTileMapName +
                       " cannot be walked on; the hero enters at the map's entry cell " +
                       std::to_string(ex) + "," + std::to_string(ey));
  hero->SetPostion(ex, ey);
  if (!mSaveTileMap) OpenTile(ex, ey);
}

// Pairs a saved object with the server's entry of the same id and kind to give it back the
// server's object id. An entry is used up when taken: two saved mobs of id 7 get the two object
// ids listed under 7, in list order.
void TileMapManager::RestoreDreamLand(const NFMsg::SceneObjData& saved,
                                      const NFMsg::SceneObjDynamic* dynamic,
                                      std::map<std::int32_t, std::vector<DreamLandData>>& lists) {
  // The first entry of that kind in the list of that id, taken out of it.
  auto take = [&lists](std::int32_t id, SceneObjType kind) -> std::optional<DreamLandData> {
    auto it = lists.find(id);
    if (it == lists.end()) return std::nullopt;
    auto& list = it->second;
    auto entry = std::find_if(list.begin(), list.end(),
                              [kind](const DreamLandData& d) { return d.type == kind; });
    if (entry == list.end()) return std::nullopt;
    DreamLandData found = *entry;
    list.erase(entry);
    return found;
  };
  const auto kind = static_cast<SceneObjType>(saved.sceneobjtype());
  if (kind == SceneObjType::NPC) {
    auto entry = take(saved.relevanceid(), SceneObjType::NPC);
    // An NPC without an entry is not made at all. Mobs and walls are made either way and merely go
    // without the server's object id.
    if (!entry) return;
    auto* npc = dynamic_cast<NPC*>(CreateSceneObj(&saved, dynamic, entry->name));
    if (npc && npc->npcInfo) npc->npcInfo->id = entry->objId;
    return;
  }
  SceneObj* obj = CreateSceneObj(&saved, dynamic, std::nullopt);
  if (auto* mob = dynamic_cast<Mob*>(obj)) {
    if (auto entry = take(saved.relevanceid(), SceneObjType::Mob); entry && mob->mobInfo)
      mob->mobInfo->id = entry->objId;
    return;
  }
  if (auto* wall = dynamic_cast<Wall*>(obj)) {
    // The way back from CreateTreasureDreamLand, which stores the row id less one as the sprite:
    // sprite 30 looks for treasure 31.
    if (auto entry = take((wall->spriteId & 0xFFFFFF) + 1, SceneObjType::Wall))
      wall->serverId = entry->objId;
  }
}

void TileMapManager::SpawnDreamLand(const TileMapTable& table, SceneDataManager& data) {
  const auto& groups = data.GetDreamLandMob();
  // Area 0 is where the hero enters, so group g goes to area g + 1 and the layout needs more areas
  // than there are groups: with four groups, at least five. Otherwise nothing is spawned.
  if (groups.empty() || table.randomEnemyTiles.size() <= groups.size()) return;
  for (std::int32_t group = 0; group < 4; ++group) {
    auto it = groups.find(group);
    const auto area = static_cast<std::size_t>(group + 1);
    if (it == groups.end() || area >= table.randomEnemyTiles.size()) continue;
    std::vector<std::int32_t> cells = table.randomEnemyTiles[area].areas;
    for (const DreamLandData& entry : it->second) {
      // More entries than cells: the rest of the group is left out.
      if (cells.empty()) break;
      const int at = GameUtils::Random(0, static_cast<int>(cells.size()));
      const std::int32_t key = cells[static_cast<std::size_t>(at)];
      cells.erase(cells.begin() + at);
      const int x = GM::GetX(key);
      const int y = GM::GetY(key);
      if (group == 2) {
        CreateTreasureDreamLand(x, y, entry.mobid, entry.objId);
      } else if (group == 3) {
        CreateNpcDreamLand(x, y, entry.mobid, entry.objId, entry.name);
      } else {
        CreateMobDreamLand(x, y, entry.mobid, entry.objId);
      }
    }
  }
  if (BagManager* bag = BagManager::Instance()) bag->ClearDreamlandItem();
}

void TileMapManager::Destory() {
  Target::ClearTarget();
  // Gathered up front, because the indexes that lead to the objects are emptied before the first
  // object is destroyed.
  std::vector<SceneObj*> all;
  all.reserve(sceneObjCount());
  for (const auto& entry : mDicSceneObj)
    all.insert(all.end(), entry.second.sceneObjs().begin(), entry.second.sceneObjs().end());
  // The indexes go first, so that a destroy hook that asks the map finds nothing left.
  mDicSceneObj.Clear();
  mDicRealSceneObj.clear();
  mHashObstacle.clear();
  mListActor.clear();
  mListUpdateActor.clear();
  mPlayer = nullptr;
  for (SceneObj* obj : all) {
    // Destroy must come before Release, which passes ownership to the pool; the pointer is not to
    // be used after that.
    obj->Destroy();
    Release(obj);
  }
  // Objects taken off the map but not destroyed are released with it.
  while (!mOwned.empty()) {
    // Release takes the entry out of mOwned, which both ends the loop and voids the iterator, so
    // begin() is read anew each time.
    SceneObj* obj = mOwned.begin()->second.get();
    obj->Destroy();
    Release(obj);
  }
  if (SpriteTileMap* map = tileMap.get()) map->ClearAll();
  if (SpriteTileMap* minMap = mMinMapTileMap.get()) minMap->ClearAll();
  mMinMapBuildFrame = 0;
}

// ---- creating scene objects ---------------------------------------------------------------------

SceneObj* TileMapManager::NewSceneObj(SceneObjType type, int x, int y, int layer,
                                      std::int32_t spriteId) {
  // Tested before the pool is asked, so a bad record costs no object. Callers get null and have to
  // check for it.
  if (layer < 0 || layer >= kLayerCount || ExceedBorder(x, y)) {
    engine::Log::Error("x = " + std::to_string(x) + " y = " + std::to_string(y) +
                       " layer = " + std::to_string(layer) + " lies off the map; no " +
                       engine::EnumName(type) + " is made there");
    return nullptr;
  }
  std::unique_ptr<SceneObj> made = SceneObjPool::GetSceneObj(type);
  SceneObj* obj = made.get();
  if (!obj) {
    engine::Log::Error("x = " + std::to_string(x) + " y = " + std::to_string(y) +
                       " Can not find the sceneObjType = " + engine::EnumName(type));
    return nullptr;
  }
  // From here on mOwned is the owner, and the raw pointers in the indexes are good until Release
  // moves the object back to the pool.
  mOwned.emplace(obj, std::move(made));
  obj->InitSceneObj(x, y, layer, spriteId);
  // The handler is attached after the first registration, so that placing the object on its first
  // cell is not taken for a move. An object the index refuses gets no handler.
  if (AddSceneObj(obj))
    obj->actionCoordinateChange() +=
        ICanvasSceneObj::CoordinateChange::Handler(this, &TileMapManager::OnObjCoordinateChange);
  return obj;
}

SceneObj* TileMapManager::NewSceneObj(const TileData& data) {
  return NewSceneObj(data.sceneObjType, data.x(), data.y(), data.layer(), data.spriteId);
}

// The full creation: a bare registered object, then its data by relevance id, then
// OnCreateSceneObj, which brings the icon. Code that calls NewSceneObj directly has to take the
// later steps itself, as OpenArea and CreateNpcDreamLand do.
SceneObj* TileMapManager::CreateSceneObj(SceneObjType type, int x, int y, int layer,
                                         std::int32_t spriteId, MoveDirection moveDir,
                                         std::int32_t relevanceID) {
  SceneObj* obj = NewSceneObj(type, x, y, layer, spriteId);
  if (!obj) return nullptr;
  OnCreateByRelevanceID(obj, moveDir, relevanceID);
  OnCreateSceneObj(obj);
  return obj;
}

SceneObj* TileMapManager::CreateSceneObj(const TileData* data) {
  if (!data) return nullptr;
  return CreateSceneObj(data->sceneObjType, data->x(), data->y(), data->layer(), data->spriteId,
                        data->direction, data->relevanceID);
}

SceneObj* TileMapManager::CreateSceneObj(const NFMsg::SceneObjData* data,
                                         const NFMsg::SceneObjDynamic* dynamic,
                                         const std::optional<std::string>& name) {
  if (!data) return nullptr;
  // The saved key packs layer and cell together, so both are unpacked from it and the record needs
  // no separate coordinates.
  const std::int32_t key = data->nowid();
  SceneObj* obj = NewSceneObj(static_cast<SceneObjType>(data->sceneobjtype()), GM::GetX(key),
                              GM::GetY(key), GM::GetLayer(key), data->spriteid());
  if (!obj) return nullptr;
  obj->SetSceneObjDynamic(dynamic);
  // The NPC's info is prepared and named ahead of OnCreateByRelevanceID, so that step can already
  // find the name.
  if (name)
    if (auto* npc = dynamic_cast<NPC*>(obj)) {
      npc->CreateNPCInfo(data->relevanceid());
      if (NpcInfo* info = npc->preparedInfo()) info->SetName(*name);
    }
  OnCreateByRelevanceID(obj, static_cast<MoveDirection>(data->direction() & 3),
                        data->relevanceid());
  OnCreateSceneObj(obj);
  return obj;
}

// Differs from CreateSceneObj in the last step: OnCreateSceneObj waits until the object has
// landed. The object is registered and occupies its cell from the start of the flight.
SceneObj* TileMapManager::CurveCreateSceneObj(SceneObjType type, int x, int y, int layer,
                                              std::int32_t spriteId, MoveDirection moveDir,
                                              std::int32_t relevanceID) {
  SceneObj* obj = NewSceneObj(type, x, y, layer, spriteId);
  if (!obj) return nullptr;
  OnCreateByRelevanceID(obj, moveDir, relevanceID);
  CurveInto(obj, 0.0f);
  return obj;
}

void TileMapManager::CurveInto(SceneObj* obj, float delay) {
  // The icon comes once the object has landed, unless the map is gone by then.
  engine::Ref<TileMapManager> self(this);
  obj->CurveCanvas(tileMap.get(), delay, [self](SceneObj* landed) {
    if (TileMapManager* map = self.get()) map->OnCreateSceneObj(landed);
  });
}

void TileMapManager::OnCreateByRelevanceID(SceneObj* obj, MoveDirection moveDir,
                                           std::int32_t relevanceID) {
  if (obj) obj->CreateByRelevanceID(moveDir, relevanceID);
}

// Takes direction and relevance id from the layout record under the object's own key. An object
// the layout does not know is left as it is.
void TileMapManager::OnCreateByRelevanceID(SceneObj* obj) {
  if (!obj || !mTileMapTable) return;
  if (const TileData* data = mTileMapTable->GetTileData(obj->sceneObjID))
    obj->CreateByRelevanceID(data->direction, data->relevanceID);
}

Actor* TileMapManager::CreateMob(int x, int y, std::int32_t mobId) {
  return AsActor(
      CreateSceneObj(SceneObjType::Mob, x, y, kObscuredLayer, -1, MoveDirection::Backward, mobId));
}

Actor* TileMapManager::CreateNpc(int x, int y, std::int32_t npcId) {
  return AsActor(
      CreateSceneObj(SceneObjType::NPC, x, y, kObscuredLayer, -1, MoveDirection::Backward, npcId));
}

SceneObj* TileMapManager::CreateTreasure(int x, int y, std::int32_t treasureId) {
  return CreateSceneObj(SceneObjType::Treasure, x, y, kObscuredLayer, -1, MoveDirection::Backward,
                        treasureId);
}

Actor* TileMapManager::CreateMobDreamLand(int x, int y, std::int32_t mobId, std::int64_t objId) {
  Actor* actor = CreateMob(x, y, mobId);
  if (auto* mob = dynamic_cast<Mob*>(actor); mob && mob->mobInfo) mob->mobInfo->id = objId;
  return actor;
}

SceneObj* TileMapManager::CreateTreasureDreamLand(int x, int y, std::int32_t treasureId,
                                                  std::int64_t objId) {
  // The sprite is the treasure's row id less one, so treasure 31 gets sprite 30.
  SceneObj* obj = CreateSceneObj(SceneObjType::Wall, x, y, kObscuredLayer, treasureId - 1,
                                 MoveDirection::Backward, 0);
  if (auto* wall = dynamic_cast<Wall*>(obj)) wall->serverId = objId;
  return obj;
}

Actor* TileMapManager::CreateNpcDreamLand(int x, int y, std::int32_t npcId, std::int64_t objId,
                                          const std::optional<std::string>& name) {
  SceneObj* obj = NewSceneObj(SceneObjType::NPC, x, y, kObscuredLayer, -1);
  auto* npc = dynamic_cast<NPC*>(obj);
  if (!npc) return AsActor(obj);
  // CreateNpc is not used here because object id and name have to be in the prepared info before
  // OnCreateByRelevanceID runs.
  npc->CreateNPCInfo(npcId);
  if (NpcInfo* info = npc->preparedInfo()) {
    info->id = objId;
    if (name) info->SetName(*name);
  }
  OnCreateByRelevanceID(npc, MoveDirection::Backward, npcId);
  OnCreateSceneObj(npc);
  // Both the actor and its tally book carry a sleep flag, and they are set together so that they
  // agree.
  npc->set_isSleep(true);
  npc->tallyBook.set_isSleep(true);
  return npc;
}

void TileMapManager::CreateRondomMob(std::int32_t mobId, std::int32_t count) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<MobData>(mobId) : nullptr;
  if (!row) return;
  // The cells are gathered before the first mob is made, so creating mobs does not disturb the
  // walk over the objects. A cell counts when this kind of mob could walk on it now, which leaves
  // out occupied ones.
  std::vector<XyNode> cells;
  GetSceneObjs(
      [&](SceneObj* obj) {
        if (CanWalk(row->moveType, obj->xPos(), obj->yPos()))
          cells.push_back({obj->xPos(), obj->yPos()});
      },
      {SceneObjType::Floor, SceneObjType::Water});
  if (count > static_cast<std::int64_t>(cells.size()))
    engine::Log::Warning("CreateRondomMob: " + std::to_string(count) + " mobs of " +
                         std::to_string(mobId) + " asked for, " + std::to_string(cells.size()) +
                         " free cells; the cells are filled");
  // A drawn cell is removed, so two mobs are not put on the same entry. Five asked for with three
  // free cells makes three.
  for (std::int32_t i = 0; i < count && !cells.empty(); ++i) {
    const int at = GameUtils::Random(0, static_cast<int>(cells.size()));
    XyNode cell = cells[static_cast<std::size_t>(at)];
    cells.erase(cells.begin() + at);
    CreateMob(cell.x, cell.y, mobId);
  }
}

void TileMapManager::CreateTileDataByItem(Actor* actor,
                                          const std::shared_ptr<const BagItemData>& itemData, int x,
                                          int y) {
  if (!itemData) return;
  const auto subType = static_cast<ItemSubType>(itemData->itemType);
  const SceneObjType type = GameUtils::GetSceneObjType(subType);
  const int layer = GameUtils::GetSceneObjLayer(type);
  // Floor and water replace the ground that is there. The old tile goes with withOutOp set,
  // because otherwise water next to it would flow into the gap before the new tile is in place.
  if (subType == ItemSubType::Floor || subType == ItemSubType::WaterM) {
    if (SceneObj* old = GetRealSceneObj(layer, x, y)) RemoveSceneObjByData(old, true, true);
  }
  SceneObj* obj = NewSceneObj(type, x, y, layer, itemData->resourcesID - 1);
  if (!obj) return;
  obj->CreateByItem(actor, itemData);
  OnCreateSceneObj(obj);
  // New water spreads at once into the gaps around it, like water next to a removed floor.
  if (obj->sceneObjType == SceneObjType::Water) DissolveAround(x, y, obj);
}

// False when an NPC on the map started from the cell named by id. The starting cell is compared
// and not the present one, so an NPC that has walked away still counts.
bool TileMapManager::CheckDraw(std::int32_t id) const {
  // A server NPC's id names its cell (layer 0), the NPC's home key its layer too: the cells are
  // compared, else a restored server NPC would be made a second time.
  for (const Actor* actor : mListActor)
    if (actor->sceneObjType == SceneObjType::NPC && actor->oldXpos() == GM::GetX(id) &&
        actor->oldYpos() == GM::GetY(id))
      return false;
  return true;
}

std::vector<Actor*> TileMapManager::GetNpcList() const {
  std::vector<Actor*> list;
  for (Actor* actor : mListActor)
    if (actor->sceneObjType == SceneObjType::NPC) list.push_back(actor);
  return list;
}

// Falls back on the default skill in three cases: no list was set up, the list is empty, or the
// drawn text is not a number.
std::int32_t TileMapManager::RandomNpcSkill() const {
  if (!npcSkills || npcSkills->empty()) return kDefaultNpcSkill;
  const int at = GameUtils::Random(0, static_cast<int>(npcSkills->size()));
  const std::string& text = (*npcSkills)[static_cast<std::size_t>(at)];
  if (auto skill = Parse::Int32(text)) return *skill;
  engine::Log::Error("npc skill \"" + text + "\" is not a number");
  return kDefaultNpcSkill;
}

// ---- registration and removal -------------------------------------------------------------------

TileMapManager::SceneObjList& TileMapManager::ListAt(std::int32_t key) {
  // Removing an object does not remove its key, so a list that is found may be empty. Code that
  // asks whether something is at a cell has to test the list's contents and not just its presence.
  if (SceneObjList* list = mDicSceneObj.Find(key)) return *list;
  mDicSceneObj.Set(key, SceneObjList());
  return *mDicSceneObj.Find(key);
}

const TileMapManager::SceneObjList* TileMapManager::FindList(std::int32_t key) const {
  return mDicSceneObj.Find(key);
}

bool TileMapManager::AddSceneObj(SceneObj* obj) {
  if (!obj) return false;
  return AddSceneObj(obj, obj->xPos(), obj->yPos());
}

bool TileMapManager::AddSceneObj(SceneObj* obj, int x, int y) {
  if (!obj) return false;
  // If the cell's list refuses the object, neither the actor list nor the occupancy is touched;
  // going on would list an actor twice.
  if (!ListAt(GM::GetPoint(obj->layer(), x, y)).AddSceneObj(obj)) return false;
  if (Actor* actor = AsActor(obj)) mListActor.push_back(actor);
  UpdateRealSceneObj(obj, x, y, true);
  return true;
}

bool TileMapManager::RemoveSceneObjByData(SceneObj* obj, bool destory, bool withOutOp) {
  // Also the null check: RemoveSceneObj answers false for null, so the lines below can rely on
  // obj.
  if (!RemoveSceneObj(obj, obj ? obj->xPos() : 0, obj ? obj->yPos() : 0)) return false;
  // A living target planned to move holds its occupancy at its ledger cell: let go of it there
  // too, so that no entry keeps pointing at an object that goes back to the pool.
  if (auto* target = dynamic_cast<LifeTarget*>(obj)) {
    const int lx = target->tallyBook.curXpos();
    const int ly = target->tallyBook.curYpos();
    // Cleared only while the entry still names this object. Another one may have claimed the cell
    // meanwhile, and its occupancy has to stay.
    if ((lx != obj->xPos() || ly != obj->yPos()) && GetRealSceneObj(obj->layer(), lx, ly) == obj)
      UpdateRealSceneObj(obj, lx, ly, false);
  }
  // A removed floor tile leaves a gap, and water in one of the four neighbouring cells runs into
  // it. This has to happen before the object is destroyed, since the gap's position is read from
  // it. With withOutOp the gap stays open.
  if (!withOutOp && obj->layer() == kFloorLayer) {
    for (int d = 0; d < FindPath::dirCount; ++d) {
      const int x = obj->xPos() + FindPath::dX[static_cast<std::size_t>(d)];
      const int y = obj->yPos() + FindPath::dY[static_cast<std::size_t>(d)];
      if (ExceedBorder(x, y)) continue;
      SceneObj* water = GetSceneObj(kFloorLayer, x, y);
      if (water && water->sceneObjType == SceneObjType::Water) DissolveAround(x, y, water);
    }
  }
  if (destory) DestroySceneObj(obj);
  return true;
}

void TileMapManager::DestroySceneObj(SceneObj* obj) {
  if (!obj) return;
  // Forgotten before Destroy, so nothing called from there gets a hero that is being taken apart.
  // The icon is removed while the object still has its cell, and Release comes last because it
  // gives the object away.
  if (obj == mPlayer) mPlayer = nullptr;
  obj->Destroy();
  RemoverMinMapIcon(obj);
  Release(obj);
}

// The cell is passed in because it has to be the one the object is registered under: during a move
// obj already reports its new cell, and a search there would not find it.
bool TileMapManager::RemoveSceneObj(SceneObj* obj, int x, int y) {
  if (!obj) return false;
  SceneObjList* list = mDicSceneObj.Find(GM::GetPoint(obj->layer(), x, y));
  if (!list || !list->RemoveSceneObj(obj)) return false;
  if (Actor* actor = AsActor(obj)) {
    auto it = std::find(mListActor.begin(), mListActor.end(), actor);
    if (it != mListActor.end()) mListActor.erase(it);
  }
  UpdateRealSceneObj(obj, x, y, false);
  return true;
}

// The entry leaves mOwned before the object goes to the pool. A second call for the same pointer
// finds nothing and returns.
void TileMapManager::Release(SceneObj* obj) {
  auto it = mOwned.find(obj);
  if (it == mOwned.end()) return;
  std::unique_ptr<SceneObj> owned = std::move(it->second);
  mOwned.erase(it);
  SceneObjPool::ReplacePool(std::move(owned));
}

void TileMapManager::RemoveSceneObj(int x, int y, int layer) {
  const SceneObjList* list = FindList(GM::GetPoint(layer, x, y));
  if (!list || list->sceneObjs().empty()) return;
  // A copy, since each removal below edits the list being walked.
  const std::vector<SceneObj*> copy = list->sceneObjs();
  for (SceneObj* obj : copy) {
    // Layer and cell are read first: after the removal the object belongs to the pool. They are
    // needed to clear the drawn tile, which is done only for layers below the obscured one.
    const int objLayer = obj->layer();
    const int ox = obj->xPos();
    const int oy = obj->yPos();
    RemoveSceneObjByData(obj, true, false);
    SpriteTileMap* map = tileMap.get();
    if (map && objLayer < kObscuredLayer) {
      int column = 0, row = 0;
      Utils::CoordinationToTileXY(ox, oy, column, row);
      map->ClearTile(column, row, TileLayerIndex(map, objLayer));
    }
  }
}

// Writes the occupancy of the object's cell and of its footprint: an object at (4, 7) with the
// offset (1, 0) covers (4, 7) and (5, 7). On removal another object registered at the cell takes
// over, or else null. Such null entries stay in the map, so finding a key does not mean that the
// cell is taken.
void TileMapManager::UpdateRealSceneObj(SceneObj* obj, int x, int y, bool add) {
  if (!obj) return;
  const int layer = obj->layer();
  auto step = [&](int cx, int cy) {
    const std::int32_t key = GM::GetPoint(layer, cx, cy);
    SceneObj* occupant = add ? obj : GetSceneObjExcept(layer, cx, cy, obj);
    auto it = mDicRealSceneObj.find(key);
    if (it != mDicRealSceneObj.end()) {
      it->second = occupant;
    } else if (occupant) {
      mDicRealSceneObj.emplace(key, occupant);
    }
  };
  step(x, y);
  for (const XyNode& offset : obj->occupyList) step(x + offset.x, y + offset.y);
}

// The old cells are given up before the new ones are claimed. An object covering two cells in a
// row that moves from (4, 7) to (5, 7) has (5, 7) in both footprints; in the other order the claim
// on it would be wiped out.
void TileMapManager::UpdateRealSceneObj(SceneObj* obj, int x1, int y1, int x2, int y2) {
  UpdateRealSceneObj(obj, x1, y1, false);
  UpdateRealSceneObj(obj, x2, y2, true);
}

// Moves only the occupancy to the planned cell; the object list keeps the target where it is
// shown. Until the move is carried out GetSceneObj and GetRealSceneObj therefore give different
// answers for both cells.
void TileMapManager::UpdateRealSceneObj(LifeTarget* target) {
  if (!target) return;
  const int lx = target->tallyBook.curXpos();
  const int ly = target->tallyBook.curYpos();
  if (target->xPos() == lx && target->yPos() == ly) return;
  UpdateRealSceneObj(target, target->xPos(), target->yPos(), false);
  UpdateRealSceneObj(target, lx, ly, true);
}

SceneObj* TileMapManager::GetSceneObjExcept(int layer, int x, int y, const SceneObj* except) const {
  const SceneObjList* list = FindList(GM::GetPoint(layer, x, y));
  if (!list) return nullptr;
  for (SceneObj* obj : list->sceneObjs())
    if (obj != except) return obj;
  return nullptr;
}

// Kept by cell without a layer. A set obstacle blocks the cell for every move type, as GroundTakes
// tests it first.
void TileMapManager::SetObstacle(int x, int y, bool obstacle) {
  const std::int32_t key = Utils::GetCoordinateXY(x, y);
  if (obstacle) {
    mHashObstacle.insert(key);
  } else {
    mHashObstacle.erase(key);
  }
}

bool TileMapManager::IsObstacle(int x, int y) const {
  return mHashObstacle.contains(Utils::GetCoordinateXY(x, y));
}

void TileMapManager::OnActorDie(Actor* actor) { actionActorDie(actor); }

// ---- lookups ------------------------------------------------------------------------------------

SceneObj* TileMapManager::GetSceneObj(int layer, int x, int y) const {
  return GetSceneObj(GM::GetPoint(layer, x, y));
}

// Answers from the lists of registered objects, so a cell covered only by a neighbour's footprint
// or held by a planned move reads as empty. Questions about free cells go to GetRealSceneObj.
SceneObj* TileMapManager::GetSceneObj(std::int32_t key) const {
  const SceneObjList* list = FindList(key);
  return list ? list->GetOneSceneObj() : nullptr;
}

SceneObj* TileMapManager::GetSceneObj(int layer, int x, int y, SceneObjType type) const {
  const SceneObjList* list = FindList(GM::GetPoint(layer, x, y));
  return list ? list->GetSceneObjByType(type) : nullptr;
}

const TileMapManager::SceneObjList* TileMapManager::GetSceneObjs(int layer, int x, int y) const {
  return FindList(GM::GetPoint(layer, x, y));
}

void TileMapManager::GetSceneObjs(SceneObjType type, const SceneObjCallback& callback) const {
  GetSceneObjs(callback, {type});
}

void TileMapManager::GetSceneObjs(const SceneObjCallback& callback,
                                  const std::vector<SceneObjType>& types) const {
  if (!callback) return;
  // By index, so that a list that grows under the callback is read soundly.
  const auto& entries = mDicSceneObj.entries();
  // Both sizes are read again on each turn, so objects appended by the callback are visited too. A
  // removal would shift the rest of the list and let one be passed over; a callback that wants to
  // change the map should collect first, as CreateRondomMob does.
  for (std::size_t k = 0; k < entries.size(); ++k) {
    for (std::size_t i = 0; i < entries[k].second.sceneObjs().size(); ++i) {
      SceneObj* obj = entries[k].second.sceneObjs()[i];
      for (SceneObjType type : types)
        if (obj->sceneObjType == type) callback(obj);
    }
  }
}

SceneObj* TileMapManager::GetRealSceneObj(int layer, int x, int y) const {
  auto it = mDicRealSceneObj.find(GM::GetPoint(layer, x, y));
  return it == mDicRealSceneObj.end() ? nullptr : it->second;
}

// Walls and treasures share this layer, but the cast turns them into null, so null does not mean
// that the cell is free.
Actor* TileMapManager::GetSceneActor(int x, int y) const {
  return AsActor(GetRealSceneObj(kObscuredLayer, x, y));
}

std::vector<std::int32_t> TileMapManager::GetRegisteredKeys() const {
  std::vector<std::int32_t> keys;
  keys.reserve(mDicSceneObj.size());
  for (const auto& entry : mDicSceneObj) keys.push_back(entry.first);
  return keys;
}

std::size_t TileMapManager::sceneObjCount() const {
  std::size_t count = 0;
  for (const auto& entry : mDicSceneObj) count += entry.second.sceneObjs().size();
  return count;
}

// ---- cell tests ---------------------------------------------------------------------------------

bool TileMapManager::CanWalk(MoveType moveType, int x, int y) const {
  // Tested against the occupancy: a cell that a target plans to enter counts as taken, and the one
  // it plans to leave as free.
  return !GetRealSceneObj(kObscuredLayer, x, y) && GroundTakes(moveType, x, y);
}

// Tests the ground alone and ignores who stands there, which SettleHeroCell needs. Water movers
// need a water tile and stand is content with anything on the floor layer; move types not listed
// here need no ground at all, only a cell that is no obstacle.
bool TileMapManager::GroundTakes(MoveType moveType, int x, int y) const {
  if (IsObstacle(x, y)) return false;
  switch (moveType) {
    case MoveType::water: {
      const SceneObj* floor = GetRealSceneObj(kFloorLayer, x, y);
      return floor && floor->sceneObjType == SceneObjType::Water;
    }
    case MoveType::stand:
      return GetRealSceneObj(kFloorLayer, x, y) != nullptr;
    case MoveType::normal: {
      // A surface object covers the floor and decides alone: one that cannot be walked on blocks
      // the cell even above good floor.
      const SceneObj* ground = GetRealSceneObj(kSurfaceLayer, x, y);
      if (!ground) ground = GetRealSceneObj(kFloorLayer, x, y);
      return ground && ground->canWalk();
    }
    default:
      return true;
  }
}

bool TileMapManager::CanWalk(const Actor* actor, int x, int y) const {
  return actor && CanWalk(actor->moveType(), x, y);
}

// No value means no actor, a blocked goal, or what the search itself reports. With
// ignoreTargetCanWalk only the goal is exempt from the walk test, which allows a path to a cell
// someone stands on; the cells on the way are still tested. The search starts at the shown cell
// and not at the ledger cell.
std::optional<std::vector<XyNode>> TileMapManager::StartPath(const Actor* actor, int ex, int ey,
                                                             bool ignoreTargetCanWalk) const {
  if (!actor) return std::nullopt;
  if (!ignoreTargetCanWalk && !CanWalk(actor, ex, ey)) return std::nullopt;
  return FindPath::Find(actor->xPos(), actor->yPos(), actor->moveDir(), ex, ey,
                        [this, actor, ex, ey, ignoreTargetCanWalk](const XyNode& node) {
                          if (ignoreTargetCanWalk && node.x == ex && node.y == ey) return true;
                          return CanWalk(actor, node.x, node.y);
                        });
}

bool TileMapManager::IsEmptyFloor(int x, int y) const {
  if (GetRealSceneObj(kObscuredLayer, x, y)) return false;
  const SceneObj* floor = GetRealSceneObj(kFloorLayer, x, y);
  return floor && floor->canWalk();
}

// Floor can be laid into a gap or over water, as long as nothing stands on the cell. Existing
// floor of another kind refuses it.
bool TileMapManager::CanPutFloor(int x, int y) const {
  if (GetRealSceneObj(kObscuredLayer, x, y)) return false;
  const SceneObj* floor = GetRealSceneObj(kFloorLayer, x, y);
  return !floor || floor->sceneObjType == SceneObjType::Water;
}

bool TileMapManager::IsFloor(const SceneObj* obj) {
  return obj && obj->sceneObjType == SceneObjType::Floor;
}

bool TileMapManager::ExceedBorder(int x, int y) const {
  const SpriteTileMap* map = tileMap.get();
  if (!map) return x < kKeyMin || x > kKeyMax || y < kKeyMin || y > kKeyMax;
  // Scene coordinates are turned into column and row before the comparison. On a map 20 wide the
  // columns 0 to 19 are inside, and 20 is off the map.
  int column = 0, row = 0;
  Utils::CoordinationToTileXY(x, y, column, row);
  return column < 0 || row < 0 || column >= map->width || row >= map->height;
}

// ---- actor queries ------------------------------------------------------------------------------

bool TileMapManager::Living(const Actor* actor) { return actor && actor->CanContinueTurn(); }

std::vector<Actor*> TileMapManager::GetActors() const {
  std::vector<Actor*> list;
  for (Actor* actor : mListActor)
    if (Living(actor)) list.push_back(actor);
  return list;
}

void TileMapManager::GetActors(const ActorCallback& callback) const {
  if (!callback) return;
  // By index with the size read each time, since the callback may change the actor list.
  for (std::size_t i = 0; i < mListActor.size(); ++i)
    if (Living(mListActor[i])) callback(mListActor[i]);
}

std::vector<Actor*> TileMapManager::GetActorByCamp(
    const std::vector<AttackTargetCamp>& camp) const {
  // Without an object the distance test is skipped altogether, so the 0 passed as range has no
  // effect.
  return GetActorByCampAndRange(nullptr, 0, camp);
}

std::vector<Actor*> TileMapManager::GetActorByCampAndRange(
    const SceneObj* obj, int range, const std::vector<AttackTargetCamp>& camp) const {
  std::vector<Actor*> list;
  for (Actor* actor : mListActor) {
    if (!Living(actor)) continue;
    if (std::find(camp.begin(), camp.end(), actor->targetCamp) == camp.end()) continue;
    // A square measured from the shown cells: range 2 around (5, 5) takes 3 to 7 on both axes.
    // GetActorByRange and GetRangeActors measure from the ledger cells instead, so results can
    // differ while moves are planned.
    if (obj && (std::abs(actor->xPos() - obj->xPos()) > range ||
                std::abs(actor->yPos() - obj->yPos()) > range))
      continue;
    list.push_back(actor);
  }
  return list;
}

std::vector<Actor*> TileMapManager::GetActorByRange(int x, int y, int range, AttackTargetCamp camp,
                                                    AttackTargetCamp camp2) const {
  std::vector<Actor*> list;
  for (Actor* actor : mListActor) {
    if (!Living(actor)) continue;
    // A second camp of None adds nothing, since no actor is of it.
    if (actor->targetCamp != camp && actor->targetCamp != camp2) continue;
    if (Utils::GeRangeDistance(LedgerX(actor), x, LedgerY(actor), y) > range) continue;
    list.push_back(actor);
  }
  return list;
}

std::vector<Actor*> TileMapManager::GetRangeActors(const Actor* actor, FindCampType campType,
                                                   FindRangType rangeType, int range) const {
  std::vector<Actor*> list;
  if (!actor) return list;
  const int ax = LedgerX(actor);
  const int ay = LedgerY(actor);
  for (Actor* other : mListActor) {
    if (!Living(other) || !SameCamp(campType, actor, other)) continue;
    const int d = Utils::GeRangeDistance(LedgerX(other), ax, LedgerY(other), ay);
    // Keeps an actor when the wish and the finding agree. With range 3, a distance of 3 passes for
    // inRange and a distance of 4 for the other type. The asking actor is not left out: at
    // distance 0 it can appear in its own list.
    if ((rangeType == FindRangType::inRange) != (d <= range)) continue;
    list.push_back(other);
  }
  return list;
}

std::vector<Actor*> TileMapManager::GetFontActors(const Actor* actor, FindCampType campType,
                                                  int range) const {
  std::vector<Actor*> list;
  if (!actor) return list;
  // Steps along the facing from the ledger cell, starting one cell ahead, so the actor's own cell
  // is not looked at. The line does not stop at the first hit: actors further back, up to range,
  // are found as well.
  const auto dir = static_cast<std::size_t>(actor->moveDir()) & 3u;
  for (int i = 1; i <= range; ++i) {
    Actor* other = GetSceneActor(LedgerX(actor) + i * FindPath::dX[dir],
                                 LedgerY(actor) + i * FindPath::dY[dir]);
    if (Living(other) && SameCamp(campType, actor, other)) list.push_back(other);
  }
  return list;
}

Actor* TileMapManager::GetRandomActorByCamp(AttackTargetCamp camp, const Actor* except) const {
  std::vector<Actor*> list;
  // The excepted actor is left out before the draw, so the others have equal chances and no second
  // draw is needed.
  for (Actor* actor : GetActorByCamp({camp}))
    if (actor != except) list.push_back(actor);
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(GameUtils::Random(0, static_cast<int>(list.size())))];
}

bool TileMapManager::HasMob(std::int32_t mobId) const { return GetMobByConfig(mobId) != nullptr; }

std::int32_t TileMapManager::GetMobCount() const {
  std::int32_t count = 0;
  for (const Actor* actor : mListActor) {
    const auto* mob = dynamic_cast<const Mob*>(actor);
    if (mob && Living(mob) && !mob->isCreate()) ++count;
  }
  return count;
}

// Whether the mob is still living is not tested, unlike in GetMobCount: a fallen mob counts here,
// and for HasMob, until it leaves the actor list.
Actor* TileMapManager::GetMobByConfig(std::int32_t configId) const {
  for (Actor* actor : mListActor)
    if (actor->sceneObjType == SceneObjType::Mob && actor->configID() == configId) return actor;
  return nullptr;
}

Actor* TileMapManager::GetPatner(std::int32_t partnerId) const {
  for (Actor* actor : mListActor) {
    auto* partner = dynamic_cast<Partner*>(actor);
    if (partner && partner->partnerID == partnerId) return actor;
  }
  return nullptr;
}

// ---- areas, exploration and moves ---------------------------------------------------------------

void TileMapManager::OnObjCoordinateChange(ICanvasSceneObj* obj, int lastX, int lastY) {
  OnCoordinateChange(SceneObj::From(obj), lastX, lastY);
}

// By the time of the call the object already reports its new cell, so it is taken off by the last
// one and added at the new one. For an actor this also moves it to the end of mListActor, so the
// order of that list changes with each step and should not be relied on.
void TileMapManager::OnCoordinateChange(SceneObj* obj, int lastX, int lastY) {
  if (!obj) return;
  RemoveSceneObj(obj, lastX, lastY);
  AddSceneObj(obj, obj->xPos(), obj->yPos());
  // Raised after both indexes are up to date, so listeners that ask the map see the actor on its
  // new cell.
  if (Actor* actor = AsActor(obj)) actionActorCoordinateChange(actor, lastX, lastY);
  if (obj->sceneObjType != SceneObjType::Player) return;
  const int x = obj->xPos();
  const int y = obj->yPos();
  if (SpriteTileMap* map = tileMap.get()) {
    if (SpriteTileLayer* background = map->GetLayer("Background")) {
      int column = 0, row = 0;
      Utils::CoordinationToTileXY(x, y, column, row);
      background->ConcaveTile(column, row, engine::Vector3(0.0f, -0.2f, 0.0f));
    }
  }
  if (mTileMapTable) {
    // Ids first: applying an area may build objects, never the table.
    std::vector<std::int32_t> ids;
    for (const struct TileArea* area : mTileMapTable->GetTriggerArea(x, y)) ids.push_back(area->id);
    for (std::int32_t id : ids) TileArea(id, x, y);
  }
  OpenTile(x, y);
}

void TileMapManager::TileArea(std::int32_t id, int x, int y) {
  SceneDataManager* data = SceneDataManager::Instance();
  // An area already recorded is neither applied nor sent again. Any other opens at once, before
  // the request goes out, without waiting for the answer.
  if (data && data->HasTileArea(id)) return;
  OnTileArea(id, x, y);
  MapMessages::Instance().SendTileAreaReq(id, x, y);
}

void TileMapManager::OnTileArea(std::int32_t id, int x, int y) {
  if (TeamManager* team = TeamManager::Instance()) team->set_isForceOperation(false);
  // (0, 0) stands for "no cell given"; the hero's cell then becomes the centre from which the
  // waves spread.
  if (x == 0 && y == 0 && mPlayer) {
    x = mPlayer->xPos();
    y = mPlayer->yPos();
  }
  if (const struct TileArea* area = mTileMapTable ? mTileMapTable->GetTileArea(id) : nullptr) {
    // Copies: the table is shared, and opening may reach back into this manager.
    const std::vector<std::int32_t> open = area->openArea;
    const std::vector<std::int32_t> close = area->closeArea;
    // Opens before it closes, the order in which StartScene replays recorded areas, so a map built
    // anew ends up in the same state.
    if (!open.empty()) OpenArea(open, x, y, AreaCloseType::normal);
    if (!close.empty()) CloseArea(close, x, y, AreaCloseType::normal);
  }
  if (IGuideManager* guide = IGuideManager::Instance()) guide->UpdateGuide();
}

// First registers all the new objects, then brings them in by waves. Their cells are therefore
// occupied from the first moment, even for objects that have not appeared yet.
void TileMapManager::OpenArea(const std::vector<std::int32_t>& openArea, int xPos, int yPos,
                              AreaCloseType) {
  if (!mTileMapTable) return;
  LayerGroups groups;
  for (std::int32_t key : openArea) {
    const TileData* data = mTileMapTable->GetTileData(key);
    if (!data) continue;
    // Two tests, because the indexes can disagree: this one catches a footprint or a planned move
    // that covers the cell, the next one an object registered here whose occupancy has gone ahead
    // to another cell.
    if (GetRealSceneObj(data->layer(), data->x(), data->y())) continue;
    if (const SceneObjList* list = FindList(key); list && !list->sceneObjs().empty()) continue;
    if (SceneObj* obj = NewSceneObj(*data)) GroupOf(groups, data->layer()).push_back(obj);
  }
  for (auto& group : groups) SortByDistance(group.second, xPos, yPos);

  // The delay grows after the first object of a farther ring has been sent off. Objects at
  // distances 0, 1, 1 and 3 start after 0, 0, 1 and 1 ring delays, and the group returns 2.
  auto reveal = [&](const std::vector<SceneObj*>& group, float delay) {
    int ring = 0;
    for (SceneObj* obj : group) {
      OnCreateByRelevanceID(obj);
      CurveInto(obj, delay);
      const int d = Manhattan(obj, xPos, yPos);
      if (d - ring >= 1) {
        ring = d;
        delay += kRingDelay;
      }
    }
    return delay;
  };
  // The floor comes first and the other layers start at half of its total delay: after a floor
  // wave of 2 ring delays they begin at 1. If the area brings no floor they begin at once.
  float base = 0.0f;
  for (auto& group : groups)
    if (group.first == kFloorLayer) base = reveal(group.second, 0.0f) * 0.5f;
  for (auto& group : groups)
    if (group.first != kFloorLayer) reveal(group.second, base);
}

void TileMapManager::CloseArea(const std::vector<std::int32_t>& closeArea, int xPos, int yPos,
                               AreaCloseType type) {
  // The objects are gathered before the first one explodes, since the explosions may change the
  // lists they are read from.
  LayerGroups groups;
  std::unordered_set<const SceneObj*> listed;
  for (std::int32_t key : closeArea) {
    const SceneObjList* list = FindList(key);
    if (!list) continue;
    // A key listed twice closes its objects once.
    for (SceneObj* obj : list->sceneObjs())
      if (listed.insert(obj).second) GroupOf(groups, GM::GetLayer(key)).push_back(obj);
  }
  for (auto& group : groups) {
    SortByDistance(group.second, xPos, yPos);
    float delay = 0.0f;
    int ring = 0;
    for (SceneObj* obj : group.second) {
      // Measured before Explode, after which the object's cell should not be relied on.
      const int d = Manhattan(obj, xPos, yPos);
      obj->Explode(delay, type, nullptr);
      if (d - ring >= 1) {
        ring = d;
        // Only a normal closing spreads in rings, each layer starting from 0; with another type
        // the delay stays 0 and everything goes at once.
        if (type == AreaCloseType::normal) delay += kRingDelay;
      }
    }
  }
}

void TileMapManager::CloseSceneObj(std::int32_t id, AreaCloseType type) {
  const SceneObjList* list = FindList(id);
  if (!list) return;
  CloseSceneObjs(list->sceneObjs(), type);
}

void TileMapManager::CloseSceneObjs(const std::vector<SceneObj*>& sceneobj, AreaCloseType type) {
  // CloseSceneObj passes the map's own list, which an explosion may edit, so the walk goes over a
  // copy.
  const std::vector<SceneObj*> copy = sceneobj;
  for (SceneObj* obj : copy)
    if (obj) obj->Explode(0.0f, type, nullptr);
}

// Looks at the square around (x, y) on every layer: range 2 means 25 cells of four layers. The
// keys returned are those where the layout has an object but nothing occupies the place.
// createlist is added to and not emptied, so the caller passes it in empty if it wants only this
// call's cells.
std::vector<std::int32_t> TileMapManager::GetTileInSceneObjs(
    int x, int y, int range, std::vector<XyNode>& createlist) const {
  std::vector<std::int32_t> keys;
  for (int dx = -range; dx <= range; ++dx) {
    for (int dy = -range; dy <= range; ++dy) {
      const int cx = x + dx;
      const int cy = y + dy;
      for (int layer = 0; layer < kLayerCount; ++layer) {
        const bool occupied = GetRealSceneObj(layer, cx, cy) != nullptr;
        const bool laid = mTileMapTable && mTileMapTable->GetTileData(layer, cx, cy);
        if (!occupied && laid) keys.push_back(GM::GetPoint(layer, cx, cy));
        if (layer == kObscuredLayer && !occupied && !laid && (dx > 1 || dy > 1) && mTileMapTable &&
            mTileMapTable->HasRandomTile(GM::GetPoint(cx, cy)))
          createlist.push_back({cx, cy});
      }
    }
  }
  return keys;
}

// Only collects the keys, so the caller can close the objects without changing the map under this
// walk. Cells whose lists have become empty are reported too.
std::vector<std::int32_t> TileMapManager::GetTileOutSceneObjs(int x, int y, int range) const {
  std::vector<std::int32_t> keys;
  for (const auto& entry : mDicSceneObj)
    if (Utils::GeRangeDistance(GM::GetX(entry.first), x, GM::GetY(entry.first), y) > range)
      keys.push_back(entry.first);
  return keys;
}

void TileMapManager::OpenTile(int x, int y) {
  if (NowMapType() == MapType::dreamland) {
    OpenTileDreamLand(x, y);
    return;
  }
  TileMapMask* mask = tileMapBlackMask.get();
  // The opened circle has its centre five cells further along y than the hero: from (10, 10) it is
  // (10, 15), within columns 8 to 12 and rows 13 to 17. The four corners lie about 2.83 away,
  // beyond the radius of 2.5, which leaves 21 cells.
  for (int i = x - 2; i <= x + 2; ++i) {
    for (int j = y + 3; j <= y + 7; ++j) {
      if (!Utils::InCircle(x, y + 5, i, j, 2.5f)) continue;
      // The insert tells whether the cell is new, so the mask is touched only for cells not opened
      // before. The record is kept even without a mask, because SaveScene writes it out.
      if (mHashOpenTile.insert(GM::GetPoint(i, j)).second && mask) mask->SetTileOpen(i, j, true);
    }
  }
  if (mask) mask->Build();
}

void TileMapManager::OpenTileDreamLand(int x, int y) {
  TileMapMask* mask = tileMapBlackMask.get();
  // A block of 6 by 6 cells without its four corners, so 32 cells, instead of the circle used on
  // other maps.
  for (int i = x - 2; i <= x + 3; ++i) {
    for (int j = y + 3; j <= y + 8; ++j) {
      const bool cornerX = i == x - 2 || i == x + 3;
      const bool cornerY = j == y + 3 || j == y + 8;
      if (cornerX && cornerY) continue;
      if (mHashOpenTile.insert(GM::GetPoint(i, j)).second && mask) mask->SetTileOpen(i, j, true);
    }
  }
  if (mask) mask->Build();
}

void TileMapManager::DissolveAround(int x, int y, SceneObj* obj) {
  if (!obj) return;
  // The depth-first fill with an explicit stack: each frame is a cell and the next of its four
  // directions to visit, so cells are filled in the order of the recursive walk without using
  // one call per cell.
  struct Frame {
    int x;
    int y;
    int dir;
  };
  const SceneObjType type = obj->sceneObjType;
  const std::int32_t sprite = obj->spriteId;
  std::vector<Frame> stack;
  stack.push_back({x, y, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.dir >= FindPath::dirCount) {
      stack.pop_back();
      continue;
    }
    // The direction is advanced before anything is pushed: push_back may move the frames, and top
    // must not be used after it.
    const auto d = static_cast<std::size_t>(top.dir++);
    const int nx = top.x + FindPath::dX[d];
    const int ny = top.y + FindPath::dY[d];
    if (ExceedBorder(nx, ny)) continue;
    // Told before the floor test, so an object beside the spread is reached even when the floor
    // under it is already filled.
    if (SceneObj* wall = GetSceneObj(kObscuredLayer, nx, ny)) wall->OnDissolve(obj);
    // Only gaps are filled. A filled cell is no gap any more and the border stops the spread, so
    // the walk comes to an end. If no object could be made, the walk does not go on from that
    // cell.
    if (GetSceneObj(kFloorLayer, nx, ny)) continue;
    if (CreateSceneObj(type, nx, ny, kFloorLayer, sprite, MoveDirection::Backward, 0))
      stack.push_back({nx, ny, 0});
  }
}

void TileMapManager::OnRemoveByLiveSkill(SceneObj* obj) {
  if (!obj) return;
  obj->DisappearTileMap();
  obj->DestroyOneself();
}

// ---- saving -------------------------------------------------------------------------------------

void TileMapManager::SaveScene() {
  if (!mSaveTileMap) mSaveTileMap = std::make_shared<NFMsg::SaveTileMap>();
  NFMsg::SaveTileMap& save = *mSaveTileMap;
  // The add calls below append to the record of the last save, so the lists have to be emptied
  // first.
  save.clear_objdata();
  save.clear_objdynamic();
  mTileResourceCtrl.Clear();
  for (const auto& entry : mDicSceneObj) {
    for (SceneObj* obj : entry.second.sceneObjs()) {
      const NFMsg::SceneObjDynamic* dynamic = obj->GetSceneObjDynamic();
      // The hero has a field of its own and stays out of the object list, where StartScene would
      // reject it. Without dynamic data the field is cleared, or the next game start would apply
      // the state of an older save.
      if (obj->sceneObjType == SceneObjType::Player) {
        if (dynamic) {
          *save.mutable_playerdyn() = *dynamic;
        } else {
          save.clear_playerdyn();
        }
        continue;
      }
      *save.add_objdata() = obj->GetSceneObjData();
      if (dynamic) *save.add_objdynamic() = *dynamic;
    }
  }
  save.clear_walkpoint();
  // The cells come from a hash set, so their order in the record means nothing and may change from
  // save to save.
  for (std::int32_t key : mHashOpenTile) save.add_walkpoint(key);
  if (SceneDataManager* data = SceneDataManager::Instance())
    data->SaveScene(mTileMapName, mSaveTileMap);
}

// Gives the first record of the key, like the index StartScene builds. The pointer is dead once
// SaveScene has emptied the list.
const NFMsg::SceneObjData* TileMapManager::GetSceneObjData(std::int32_t key) const {
  if (!mSaveTileMap) return nullptr;
  for (const NFMsg::SceneObjData& data : mSaveTileMap->objdata())
    if (data.nowid() == key) return &data;
  return nullptr;
}

const NFMsg::SceneObjDynamic* TileMapManager::GetSceneObjDynamic(std::int32_t key) const {
  if (!mSaveTileMap) return nullptr;
  for (const NFMsg::SceneObjDynamic& dynamic : mSaveTileMap->objdynamic())
    if (dynamic.nowid() == key) return &dynamic;
  return nullptr;
}

// ---- minimap icons ------------------------------------------------------------------------------

void TileMapManager::SetMinMapIcon(SceneObj* obj, std::optional<int> lastX,
                                   std::optional<int> lastY) {
  SpriteTileMap* minMap = mMinMapTileMap.get();
  if (!minMap || !obj) return;
  const int layerIndex = TileLayerIndex(minMap, obj->layer());
  if (lastX && lastY) minMap->ClearTile(*lastX, *lastY, layerIndex);
  // Only these kinds have a minimap tile. For the others, such as mobs, partners and the hero,
  // nothing is drawn here and no rebuild is started.
  switch (obj->sceneObjType) {
    case SceneObjType::Floor:
    case SceneObjType::Wall:
    case SceneObjType::Treasure:
    case SceneObjType::NPC:
    case SceneObjType::Electricity:
    case SceneObjType::Water:
    case SceneObjType::Gravel:
    case SceneObjType::Underground: {
      int column = 0, row = 0;
      Utils::CoordinationToTileXY(obj->xPos(), obj->yPos(), column, row);
      minMap->SetTile(column, row, layerIndex, obj->spriteId);
      // Putting the rebuild off by some frames lets many icons set together share one build.
      mMinMapBuildFrame = kMinMapIconFrames;
      break;
    }
    default:
      break;
  }
}

void TileMapManager::RemoverMinMapIcon(SceneObj* obj) {
  SpriteTileMap* minMap = mMinMapTileMap.get();
  if (!obj || !minMap) return;
  int column = 0, row = 0;
  Utils::CoordinationToTileXY(obj->xPos(), obj->yPos(), column, row);
  minMap->ClearTile(column, row, TileLayerIndex(minMap, obj->layer()));
  // SetMinMapIcon draws no tile for mobs and partners, so their removal leaves the picture
  // unchanged and needs no rebuild.
  if (obj->sceneObjType != SceneObjType::Mob && obj->sceneObjType != SceneObjType::Partner)
    mMinMapBuildFrame = kMinMapIconFrames;
}

// Unlike setting or removing an icon, this does not start the rebuild countdown.
void TileMapManager::SetMinMapIconColor(int x, int y, int layer, const engine::Color& color) {
  SpriteTileMap* minMap = mMinMapTileMap.get();
  if (!minMap) return;
  int column = 0, row = 0;
  Utils::CoordinationToTileXY(x, y, column, row);
  minMap->SetTileColor(column, row, TileLayerIndex(minMap, layer), color);
}

}  // namespace varnos
