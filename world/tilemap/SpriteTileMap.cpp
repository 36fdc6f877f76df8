/*
 * Answers questions about a layered tile map and rebuilds its meshes when tiles change. A world
 * point goes through the transform and the geometry to a column and row, and a map cell goes
 * through CoordinationToTileXY; the column and row then pick a tile in one of the layers. Tile
 * edits go to the layer, and Build makes the layers match the settings, runs the mesh and collider
 * builders and then clears the dirty flags. Layer settings and layers are separate lists paired by
 * hash, which PrepareLayers puts in the same order.
 */
#include "world/tilemap/SpriteTileMap.h"

#include <algorithm>
#include <cmath>

#include "core/GridMap.h"
#include "platform/base/Log.h"
#include "platform/objects/Object.h"
#include "platform/objects/Transform.h"
#include "world/tilemap/TileMeshBuilder.h"
#include "world/tilemap/TileValue.h"

namespace varnos {

// layersActive, sprites_ and layerIndexDic_ are left out because they are worked out again at run
// time.
void SpriteTileMap::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("editorDataGUID", editorDataGUID)("sceneType", sceneType)("data", data)(
      "sceneObjInfos", sceneObjInfos)("tileOpenArea", tileOpenArea)(
      "tileFixationOpen", tileFixationOpen)("partnerArea", partnerArea)("enemyAreas", enemyAreas);
  f("renderData", renderData)("spriteCollection", spriteCollection)(
      "spriteCollectionKey", spriteCollectionKey)("width", width)("height", height);
  f("partitionSizeX", partitionSizeX)("partitionSizeY", partitionSizeY)(
      "separateCollider", separateCollider)("layers", layers);
}

// ---- conversions ----

TileMapGeometry SpriteTileMap::geometry() const {
  // Made anew on each call, so a change to the size or the tile settings takes effect at once.
  return {data.tileSize, data.tileOrigin, data.tileType, width, height};
}

bool SpriteTileMap::GetTileFracAtPosition(const engine::Vector3& position, float& x,
                                          float& y) const {
  // The geometry works in the map's own space, so the world point is first taken back through the
  // transform.
  return geometry().GetTileFracAtPosition(transform()->InverseTransformPoint(position), x, y);
}

bool SpriteTileMap::GetTileAtPosition(const engine::Vector3& position, int& x, int& y) const {
  float fx = 0;
  float fy = 0;
  bool on = GetTileFracAtPosition(position, fx, fy);
  // The cast cuts toward zero, so -0.4 and 0.4 both give column 0; the returned flag is what tells
  // such points apart, not the index.
  x = static_cast<int>(fx);
  y = static_cast<int>(fy);
  return on;
}

bool SpriteTileMap::GetTileCoordinate(const engine::Vector3& position, int& xPos, int& yPos) const {
  float fx = 0;
  float fy = 0;
  bool on = GetTileFracAtPosition(position, fx, fy);
  int c = static_cast<int>(fx);
  int r = static_cast<int>(fy);
  // With tile type 0 the column and row already are the map cell; other types need the conversion.
  if (data.tileType != 0) {
    TileXYToCoordinate(c, r, xPos, yPos);
  } else {
    xPos = c;
    yPos = r;
  }
  return on;
}

engine::Vector3 SpriteTileMap::GetTilePosition(int x, int y) const {
  return transform()->TransformPoint(geometry().GetTilePosition(x, y));
}

engine::Vector3 SpriteTileMap::GetTilePositionAmend(int x, int y) const {
  engine::Vector3 p = GetTilePosition(x, y);
  // Moves the point half a tile along x and a whole tile along y. With a 2 x 1 tile, (10, 4)
  // becomes (11, 5). The shift is added after the transform, so it is in world units.
  return {p.x + data.tileSize.x * 0.5f, p.y + data.tileSize.y, p.z};
}

engine::Vector3 SpriteTileMap::CoordinateToPostion(int xPos, int yPos) const {
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  return GetTilePositionAmend(x, y);
}

// ---- tiles by column and row ----

std::int32_t SpriteTileMap::GetTile(int x, int y, int layer) const {
  // -1 is also the value of an empty cell, so a caller cannot tell a bad layer from a cell without
  // a tile.
  return ValidLayer(layer) ? layers[static_cast<std::size_t>(layer)].GetTile(x, y) : -1;
}

std::int32_t SpriteTileMap::GetTileFlags(int x, int y, int layer) const {
  return ValidLayer(layer) ? layers[static_cast<std::size_t>(layer)].GetTileFlags(x, y) : 0;
}

bool SpriteTileMap::GetRawTileValue(int x, int y, int layer, std::int32_t& value) const {
  // Set before the layer check, so that a bad layer index still leaves a defined value behind.
  value = -1;
  return ValidLayer(layer) && layers[static_cast<std::size_t>(layer)].GetRawTileValue(x, y, value);
}

void SpriteTileMap::SetTile(int x, int y, int layer, std::int32_t tile) {
  // GetLayerIndex gives -1 for a layer it cannot find, and ValidLayer turns that into no change
  // here, so callers pass its result on unchecked.
  if (ValidLayer(layer)) layers[static_cast<std::size_t>(layer)].SetTile(x, y, tile, sprites());
}

void SpriteTileMap::SetTileFlags(int x, int y, int layer, std::int32_t flags) {
  if (ValidLayer(layer))
    layers[static_cast<std::size_t>(layer)].SetTileFlags(x, y, flags, sprites());
}

void SpriteTileMap::ClearTile(int x, int y, int layer) {
  if (ValidLayer(layer)) layers[static_cast<std::size_t>(layer)].ClearTile(x, y, sprites());
}

void SpriteTileMap::SetTileColor(int x, int y, int layer, const engine::Color& color) {
  if (ValidLayer(layer)) layers[static_cast<std::size_t>(layer)].SetTileColor(x, y, color);
}

void SpriteTileMap::SetTileAlpaha(int x, int y, int layer, float alpha) {
  // The alpha goes in as a white color, so a tint set earlier with SetTileColor is replaced.
  SetTileColor(x, y, layer, engine::Color(1, 1, 1, alpha));
}

void SpriteTileMap::TileSwiftly(int x, int y, int layer, float start, float end, float time,
                                float delay, bool startShow, std::function<void()> complete) {
  // With a bad layer index no animation starts and complete is never called.
  if (ValidLayer(layer))
    layers[static_cast<std::size_t>(layer)].TileSwiftly(x, y, start, end, time, delay, startShow,
                                                        std::move(complete));
}

void SpriteTileMap::ClearAll() {
  for (auto& l : layers) l.ClearAllTile();
}

// ---- tiles by map cell ----

std::int32_t SpriteTileMap::GetTileByCoordinate(int xPos, int yPos, int layer) const {
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  return GetTile(x, y, layer);
}

const TileInfo* SpriteTileMap::GetTileInfo(int xPos, int yPos, int layer) const {
  std::int32_t id = GetTileByCoordinate(xPos, yPos, layer);
  // tileInfo is indexed by sprite id. An empty cell gives -1, and the table may be shorter than
  // the collection, so both ends are checked.
  if (id < 0 || static_cast<std::size_t>(id) >= data.tileInfo.size()) return nullptr;
  return &data.tileInfo[static_cast<std::size_t>(id)];
}

bool SpriteTileMap::IsNullTile(int xPos, int yPos) const { return !HasTile(xPos, yPos); }

bool SpriteTileMap::HasTile(int xPos, int yPos) const {
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  return std::any_of(layers.begin(), layers.end(),
                     [x, y](const SpriteTileLayer& l) { return l.GetTile(x, y) != -1; });
}

const GameSpriteDefinition* SpriteTileMap::Forbidding(std::int32_t value) const {
  // Null means that nothing forbids walking: either the table has no entry for the value or the
  // entry allows it.
  const GameSpriteDefinition* info = sprites().Info(value);
  return info && !info->canWalkable ? info : nullptr;
}

// A cell is walkable when at least one layer has a tile there and none of its tiles forbids it.
// With three layers holding -1, -1 and a walkable tile, empty ends at 2 and the answer is true;
// with three times -1 it is false. A map without layers is not walkable either.
bool SpriteTileMap::CanWalkable(int xPos, int yPos) const {
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  std::size_t empty = 0;
  for (const auto& l : layers) {
    std::int32_t v = l.GetTile(x, y);
    if (v == -1) {
      ++empty;
      continue;
    }
    if (Forbidding(v)) return false;
  }
  return empty != layers.size();
}

namespace {

// Keeps the order of first insertion and also skips keys the caller's list held before the call.
// The search is linear, so the cost grows with the list.
void AddOnce(std::vector<std::int32_t>& list, std::int32_t key) {
  if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
}

// Blocks the cell itself and the cells its sprite lists around it. The entries of dontcanwalkable
// are offsets packed like tile keys: for cell (10, 5), an entry that unpacks to (1, 0) adds the
// key of (11, 5).
void AddBlocked(std::vector<std::int32_t>& list, int xPos, int yPos,
                const GameSpriteDefinition& info) {
  AddOnce(list, Korbane::GridMap::GetPoint(xPos, yPos));
  for (std::int32_t e : info.dontcanwalkable)
    AddOnce(list, Korbane::GridMap::GetPoint(xPos + Korbane::GridMap::GetX(e),
                                             yPos + Korbane::GridMap::GetY(e)));
}

}  // namespace

// Collects blocked cells over all layers and does not stop at the first forbidding tile, since
// each such sprite may block different neighbors. The list is added to, not cleared.
void SpriteTileMap::CanWalkable(int xPos, int yPos, std::vector<std::int32_t>& list) const {
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  std::size_t empty = 0;
  for (const auto& l : layers) {
    std::int32_t v = l.GetTile(x, y);
    if (v == -1) {
      ++empty;
      continue;
    }
    if (const GameSpriteDefinition* info = Forbidding(v)) AddBlocked(list, xPos, yPos, *info);
  }
  // A cell with no tile on any layer is blocked too, which agrees with the bool form returning
  // false for it.
  if (empty == layers.size()) AddOnce(list, Korbane::GridMap::GetPoint(xPos, yPos));
}

// The layer comes first here, before the cell. An empty cell on this one layer is enough to block
// it, whatever the other layers hold.
void SpriteTileMap::CanWalkable(int layer, int xPos, int yPos,
                                std::vector<std::int32_t>& list) const {
  if (!ValidLayer(layer)) return;
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  std::int32_t v = layers[static_cast<std::size_t>(layer)].GetTile(x, y);
  if (v == -1) {
    AddOnce(list, Korbane::GridMap::GetPoint(xPos, yPos));
    return;
  }
  if (const GameSpriteDefinition* info = Forbidding(v)) AddBlocked(list, xPos, yPos, *info);
}

void SpriteTileMap::PlaySprite(int xPos, int yPos, int layer, engine::WrapMode wrapMode,
                               std::function<void()> complete) {
  if (!ValidLayer(layer)) return;
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  layers[static_cast<std::size_t>(layer)].PlaySprite(x, y, wrapMode, std::move(complete));
}

void SpriteTileMap::SetBackgroundTile(int xPos, int yPos, std::string_view tileName) {
  int layer = GetLayerIndex(TileMapLayer::Background);
  int id = spriteCollection ? spriteCollection->GetSpriteIdByName(tileName) : -1;
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  // A name the collection lacks clears the cell rather than writing a bad id.
  SetTile(x, y, layer, id);
  // The tile change is drawn by this build, so each call costs a build; to change many cells,
  // SetTile for each and one Build at the end does the same work once.
  Build();
}

void SpriteTileMap::SetBackgroundTile(int xPos, int yPos, std::string_view tileName,
                                      const engine::Color& color) {
  int id = spriteCollection ? spriteCollection->GetSpriteIdByName(tileName) : -1;
  SetBackgroundTile(xPos, yPos, id, color);
}

void SpriteTileMap::SetBackgroundTile(int xPos, int yPos, std::int32_t spriteId,
                                      const engine::Color& color) {
  int layer = GetLayerIndex(TileMapLayer::Background);
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  SetTile(x, y, layer, spriteId);
  Build();
  // Must follow Build: a chunk recolors the vertices of a cell only once that cell has been laid
  // out in its mesh.
  SetTileColor(x, y, layer, color);
}

void SpriteTileMap::ClearBackgroundTile(int xPos, int yPos) {
  int x = 0;
  int y = 0;
  CoordinationToTileXY(xPos, yPos, x, y);
  SetTile(x, y, GetLayerIndex(TileMapLayer::Background), -1);
  Build();
}

std::string SpriteTileMap::GetBackgroundTile(int xPos, int yPos) const {
  int id = GetTileByCoordinate(xPos, yPos, GetLayerIndex("Background"));
  const engine::SpriteDefinition* d = sprites().Definition(id);
  return id >= 0 && d ? d->name : std::string();
}

// ---- layers ----

SpriteTileLayer* SpriteTileMap::GetLayer(std::string_view name) {
  // The pointer leads into layers and is valid only until that vector is replaced, which
  // PrepareLayers does when the layers are out of order.
  int i = GetLayerIndex(name);
  return i < 0 ? nullptr : &layers[static_cast<std::size_t>(i)];
}

// Goes from the name to a setting, and from the setting's hash to the layer. The result is an
// index into layers; it fits data.Layers as well once PrepareLayers has lined the two up. Gives -1
// when either step finds nothing.
int SpriteTileMap::GetLayerIndex(std::string_view name) const {
  auto s = std::find_if(data.Layers.begin(), data.Layers.end(),
                        [name](const TileMapLayerSetting& l) { return l.name == name; });
  if (s == data.Layers.end()) return -1;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].hash == s->hash) return static_cast<int>(i);
  return -1;
}

int SpriteTileMap::GetLayerIndex(TileMapLayer layer) {
  auto key = static_cast<int>(layer);
  if (auto it = layerIndexDic_.find(key); it != layerIndexDic_.end()) return it->second;
  // The enum value's name has to equal the name in the layer settings for the layer to be found.
  int index = GetLayerIndex(engine::EnumInfoOf<TileMapLayer>().NameOf(key));
  layerIndexDic_[key] = index;
  return index;
}

int SpriteTileMap::GetLayerSortingOrder(TileMapLayer layer) {
  return GetLayerSortingOrder(GetLayerIndex(layer));
}

int SpriteTileMap::GetLayerSortingOrder(int index) const {
  // A layer that was not found arrives as -1 and gets order 0, the same as a layer whose setting
  // says 0.
  if (index < 0 || static_cast<std::size_t>(index) >= data.Layers.size()) return 0;
  return data.Layers[static_cast<std::size_t>(index)].sortingOrder;
}

int SpriteTileMap::GetEngineLayer(TileMapLayer layer) {
  return GetEngineLayer(GetLayerIndex(layer));
}

int SpriteTileMap::GetEngineLayer(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= data.Layers.size()) return 0;
  return data.Layers[static_cast<std::size_t>(index)].unityLayer;
}

// Sorts a copy, because the order of data.Layers decides the order of layers and must not change
// here. Settings with equal sortingOrder come out in no fixed order, and settings without a layer
// are skipped.
std::vector<SpriteTileLayer*> SpriteTileMap::SortLayer() {
  std::vector<TileMapLayerSetting> settings = data.Layers;
  std::sort(settings.begin(), settings.end(),
            [](const TileMapLayerSetting& a, const TileMapLayerSetting& b) {
              return a.sortingOrder < b.sortingOrder;
            });
  std::vector<SpriteTileLayer*> out;
  for (const auto& s : settings) {
    auto it = std::find_if(layers.begin(), layers.end(),
                           [&s](const SpriteTileLayer& l) { return l.hash == s.hash; });
    if (it != layers.end()) out.push_back(&*it);
  }
  return out;
}

// ---- editor records ----

void SpriteTileMap::AddSceneObjInfo(const SceneObjInfo& info) {
  if (GetSceneObjIndex(info.x, info.y, info.layer, info.spriteId) < 0)
    sceneObjInfos.push_back(info);
}

const SceneObjInfo* SpriteTileMap::GetSceneObjInfo(int x, int y, int layer, int spriteId) const {
  int i = GetSceneObjIndex(x, y, layer, spriteId);
  return i < 0 ? nullptr : &sceneObjInfos[static_cast<std::size_t>(i)];
}

int SpriteTileMap::GetSceneObjIndex(int x, int y, int layer, int spriteId) const {
  for (std::size_t i = 0; i < sceneObjInfos.size(); ++i)
    if (sceneObjInfos[i].Same(x, y, layer, spriteId)) return static_cast<int>(i);
  return -1;
}

void SpriteTileMap::RemoveSceneObjInfo(int x, int y, int layer, int spriteId) {
  int i = GetSceneObjIndex(x, y, layer, spriteId);
  if (i >= 0) sceneObjInfos.erase(sceneObjInfos.begin() + i);
}

const TileOpenArea* SpriteTileMap::GetTileOpenArea(int id) const {
  for (const auto& a : tileOpenArea)
    if (a.id == id) return &a;
  return nullptr;
}

// Returns the found definition's materialId, not its index in the collection, so the result is not
// a value to hand to SetTile.
int SpriteTileMap::GetSpriteIdByName(std::string_view name) const {
  if (!spriteCollection) return -1;
  int id = spriteCollection->GetSpriteIdByName(name);
  const engine::SpriteDefinition* d = spriteCollection->Definition(id);
  return d ? d->materialId : -1;
}

const TileSpriteTable& SpriteTileMap::sprites() const {
  // The table is replaced when spriteCollection points to another collection. Doing it on access
  // means that code which assigns the public field need not call anything else.
  if (sprites_.collection() != spriteCollection) sprites_ = TileSpriteTable(spriteCollection);
  return sprites_;
}

// A 32-bit FNV-1a hash over the collection's name and its sprite names in order. Renaming, adding,
// removing or reordering sprites changes the key, apart from rare collisions; other changes to a
// sprite do not.
std::int32_t SpriteTileMap::CollectionKey(const engine::SpriteCollectionData& collection) {
  std::uint32_t h = 2166136261u;
  auto mix = [&h](std::string_view s) {
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    // Ends each name with a byte that UTF-8 text cannot contain, so that "ab", "c" and "a", "bc"
    // hash differently.
    h = (h ^ 0xFFu) * 16777619u;
  };
  mix(collection.name);
  for (const auto& d : collection.spriteDefinitions) mix(d.name);
  // Drops the top bit, so the key is never negative.
  return static_cast<std::int32_t>(h & 0x7FFFFFFFu);
}

// ---- build ----

void SpriteTileMap::Awake() {
  // Stored meshes are reused when they exist and were built from the same sprites; otherwise
  // everything is built again.
  if (spriteCollection && (!renderData || spriteCollectionKey != CollectionKey(*spriteCollection)))
    ForceBuild();
}

void SpriteTileMap::OnDestroy() {
  // The layers let go of their own data first, while renderData, the parent of the layer objects
  // made here, still exists.
  for (auto& l : layers) l.DestroyGameData();
  if (renderData) engine::Object::Destroy(renderData.get());
}

std::int64_t SpriteTileMap::MaxChunks() const {
  // As many chunks as 16 x 16 partitions of the map give, at least one.
  std::int64_t cells = static_cast<std::int64_t>(width) * height;
  return std::max<std::int64_t>(1, (cells + 255) / 256);
}

// The order of the steps matters: the size is fixed first, then the partition that depends on it,
// then the list of layers, then their chunks, and last the objects, which need both renderData and
// the paired settings.
void SpriteTileMap::PrepareLayers() {
  // Stored sizes are outside input: the tables are sized from what a map can need, so that an
  // asset cannot make every layer allocate a huge chunk table.
  const std::string& name = gameObject()->name();
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Multiplied in 64 bits so that large sides cannot overflow. The limit is on the product: 4096 x
  // 256 is exactly kMaxCells and stays, while 4096 x 300 is cut to 1024 x 300.
  if (static_cast<std::int64_t>(width) * height > kMaxCells) {
    engine::Log::Error("SpriteTileMap " + name + ": " + std::to_string(width) + " x " +
                       std::to_string(height) + " cells are more than a map holds; cut to " +
                       std::to_string(std::min(width, kMaxSide)) + " x " +
                       std::to_string(std::min(height, kMaxSide)));
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
  }
  if (partitionSizeX <= 0 || partitionSizeY <= 0) {
    engine::Log::Error("SpriteTileMap " + name + ": partition size " +
                       std::to_string(partitionSizeX) + " x " + std::to_string(partitionSizeY) +
                       " is not positive; using 32 x 32");
    partitionSizeX = partitionSizeY = 32;
  }
  // Both divisions round up, so a partly filled edge gets its own chunk: 100 columns in partitions
  // of 32 make (100 + 31) / 32 = 4.
  std::int64_t chunkCount =
      ((static_cast<std::int64_t>(width) + partitionSizeX - 1) / partitionSizeX) *
      ((static_cast<std::int64_t>(height) + partitionSizeY - 1) / partitionSizeY);
  // For a 128 x 128 map the limit is 64 chunks. Partitions of 32 x 32 need 16 and pass; 8 x 8
  // would need 256 and fall back.
  if (chunkCount > MaxChunks()) {
    engine::Log::Error("SpriteTileMap " + name + ": partition size " +
                       std::to_string(partitionSizeX) + " x " + std::to_string(partitionSizeY) +
                       " asks for " + std::to_string(chunkCount) +
                       " chunks a layer, more than the map needs; using 32 x 32");
    partitionSizeX = partitionSizeY = 32;
  }
  if (data.Layers.size() > kMaxLayers) {
    engine::Log::Error("SpriteTileMap " + name + ": " + std::to_string(data.Layers.size()) +
                       " layer settings; only the first " + std::to_string(kMaxLayers) +
                       " are kept");
    data.Layers.resize(kMaxLayers);
  }
  // One tile layer per setting, in the settings' order, paired by hash. Layers already in that
  // order stay where they are, with their meshes and runtime state.
  bool inOrder = layers.size() == data.Layers.size();
  for (std::size_t i = 0; inOrder && i < layers.size(); ++i)
    inOrder = layers[i].hash == data.Layers[i].hash;
  if (!inOrder) {
    std::vector<SpriteTileLayer> ordered;
    ordered.reserve(data.Layers.size());
    // A layer can be moved out once only. The marks keep a second setting with the same hash from
    // taking a layer that is already gone.
    std::vector<bool> taken(layers.size(), false);
    for (const auto& s : data.Layers) {
      std::size_t at = 0;
      while (at < layers.size() && (taken[at] || layers[at].hash != s.hash)) ++at;
      if (at < layers.size()) {
        taken[at] = true;
        ordered.push_back(std::move(layers[at]));
      } else {
        ordered.emplace_back();
      }
      ordered.back().hash = s.hash;
    }
    // Layers that no setting claimed go away here, along with their tiles.
    layers = std::move(ordered);
  }
  for (auto& l : layers) {
    bool fits = l.width == width && l.height == height && l.divX == partitionSizeX &&
                l.divY == partitionSizeY;
    if (!l.chunks.empty() && (!fits || !l.Valid())) {
      engine::Log::Error("SpriteTileMap " + gameObject()->name() + ": layer " +
                         std::to_string(l.hash) + " does not fit the map; its tiles are dropped");
      l.chunks.clear();
    }
    if (l.chunks.empty() || !fits) l.Create(width, height, partitionSizeX, partitionSizeY);
  }
  if (!renderData) {
    engine::GameObject* go = engine::GameObject::Create("RenderData", transform());
    renderData = go;
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    SpriteTileLayer& l = layers[i];
    const TileMapLayerSetting& s = data.Layers[i];
    // Index i means the same layer in both lists only because of the reordering above.
    if (!l.gameObject) l.gameObject = engine::GameObject::Create(s.name, renderData->transform());
    l.gameObject->SetLayer(s.unityLayer);
  }
}

void SpriteTileMap::Build(bool force) {
  if (!spriteCollection) return;
  // One prefab slot for each sprite id; slots that already exist keep their content.
  data.tilePrefabs.resize(static_cast<std::size_t>(spriteCollection->Count()));
  PrepareLayers();
  std::int32_t key = CollectionKey(*spriteCollection);
  // A changed key means that the meshes were made from other sprites, so a plain Build becomes a
  // full one.
  force = force || key != spriteCollectionKey;
  layersActive.assign(layers.size(), false);
  // Has to come after PrepareLayers, which creates the missing layer objects, and before the
  // builders run.
  for (std::size_t i = 0; i < layers.size(); ++i)
    layersActive[i] = layers[i].gameObject && layers[i].gameObject->activeSelf();
  if (force)
    for (auto& l : layers) {
      for (auto& c : l.chunks) {
        for (auto& go : c.actorGo)
          if (go) engine::Object::Destroy(go.get());
        c.actorGo.clear();
      }
    }
  TileMeshBuilder::Build(*this, false, force);
  TileMeshBuilder::BuildColliders(*this);
  // The flags and the key are updated last, since together they state that the meshes now match
  // the tiles and the collection.
  for (auto& l : layers) l.ClearDirtyFlag();
  spriteCollectionKey = key;
}

}  // namespace varnos
