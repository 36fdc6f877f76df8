#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ITileMap.h"
#include "core/TileMapLayer.h"
#include "data/tables/EnemyArea.h"
#include "data/tables/SceneType.h"
#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/render/WrapMode.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "world/tilemap/PartnerArea.h"
#include "world/tilemap/SceneObjInfo.h"
#include "world/tilemap/SpriteTileLayer.h"
#include "world/tilemap/TileFixationOpen.h"
#include "world/tilemap/TileMapData.h"
#include "world/tilemap/TileMapGeometry.h"
#include "world/tilemap/TileOpenArea.h"
#include "world/tilemap/TileSpriteTable.h"

namespace varnos {

// The drawn grid of one map: its tile layers, the conversions between world points, tile
// columns and rows and the map's cells, tile and walkability questions, and the map editor's
// records. Operations named with Coordinate or BackgroundTile, and PlaySprite, CanWalkable,
// IsNullTile and HasTile, take map cells; the others take columns and rows.
class SpriteTileMap : public engine::Component, public ITileMap {
  ENGINE_COMPONENT(SpriteTileMap, engine::Component)
 public:
  std::string editorDataGUID;
  SceneType sceneType = SceneType::Town;
  TileMapData data;
  std::vector<SceneObjInfo> sceneObjInfos;
  std::vector<TileOpenArea> tileOpenArea;
  TileFixationOpen tileFixationOpen;
  PartnerArea partnerArea;
  std::vector<EnemyArea> enemyAreas;
  engine::Ref<engine::GameObject> renderData;
  std::shared_ptr<const engine::SpriteCollectionData> spriteCollection;
  std::int32_t spriteCollectionKey = 0;
  // A map has at most kMaxCells cells (1,024 x 1,024, 64 times the game's 128 x 128 maps) and
  // kMaxLayers layers; a stored map that asks for more is cut down with a log line.
  static constexpr std::int64_t kMaxCells = 1 << 20;
  static constexpr std::int32_t kMaxSide = 1024;
  static constexpr std::size_t kMaxLayers = 16;

  std::int32_t width = 128;
  std::int32_t height = 128;
  std::int32_t partitionSizeX = 32;
  std::int32_t partitionSizeY = 32;
  bool separateCollider = true;
  std::vector<SpriteTileLayer> layers;
  // Whether each layer's object was active at the last build.
  std::vector<bool> layersActive;

  void Reflect(engine::Fields& f) override;

  // ---- conversions ----
  static void TileXYToCoordinate(int x, int y, int& xPos, int& yPos) {
    TileMapGeometry::TileXYToCoordinate(x, y, xPos, yPos);
  }
  static void CoordinationToTileXY(int xPos, int yPos, int& x, int& y) {
    TileMapGeometry::CoordinationToTileXY(xPos, yPos, x, y);
  }
  bool GetTileFracAtPosition(const engine::Vector3& position, float& x, float& y) const;
  bool GetTileAtPosition(const engine::Vector3& position, int& x, int& y) const override;
  // Values are written also off the map.
  bool GetTileCoordinate(const engine::Vector3& position, int& xPos, int& yPos) const;
  engine::Vector3 GetTilePosition(int x, int y) const;
  engine::Vector3 GetTilePositionAmend(int x, int y) const;
  engine::Vector3 CoordinateToPostion(int xPos, int yPos) const override;
  TileMapGeometry geometry() const;

  // ---- tiles by column and row; a bad layer index is ignored ----
  std::int32_t GetTile(int x, int y, int layer) const;
  std::int32_t GetTileFlags(int x, int y, int layer) const;
  bool GetRawTileValue(int x, int y, int layer, std::int32_t& value) const;
  void SetTile(int x, int y, int layer, std::int32_t tile);
  void SetTileFlags(int x, int y, int layer, std::int32_t flags);
  void ClearTile(int x, int y, int layer);
  void SetTileColor(int x, int y, int layer, const engine::Color& color);
  void SetTileAlpaha(int x, int y, int layer, float alpha);
  void TileSwiftly(int x, int y, int layer, float start, float end, float time, float delay,
                   bool startShow, std::function<void()> complete);
  void ClearAll();
  void Build() { Build(false); }
  void ForceBuild() { Build(true); }

  // ---- tiles by map cell ----
  std::int32_t GetTileByCoordinate(int xPos, int yPos, int layer) const;
  const TileInfo* GetTileInfo(int xPos, int yPos, int layer) const;
  bool IsNullTile(int xPos, int yPos) const;
  bool HasTile(int xPos, int yPos) const;
  bool CanWalkable(int xPos, int yPos) const;
  // Adds the tile keys (layer 0) of the cells the tiles there block, each once.
  void CanWalkable(int xPos, int yPos, std::vector<std::int32_t>& list) const;
  void CanWalkable(int layer, int xPos, int yPos, std::vector<std::int32_t>& list) const;
  void PlaySprite(int xPos, int yPos, int layer, engine::WrapMode wrapMode,
                  std::function<void()> complete);
  void SetBackgroundTile(int xPos, int yPos, std::string_view tileName);
  void SetBackgroundTile(int xPos, int yPos, std::string_view tileName, const engine::Color& color);
  void SetBackgroundTile(int xPos, int yPos, std::int32_t spriteId, const engine::Color& color);
  void ClearBackgroundTile(int xPos, int yPos);
  void RemoveRerrainTile(int xPos, int yPos) { ClearBackgroundTile(xPos, yPos); }
  std::string GetBackgroundTile(int xPos, int yPos) const;

  // ---- layers ----
  SpriteTileLayer* GetLayer(std::string_view name);
  int GetLayerIndex(std::string_view name) const;
  int GetLayerIndex(TileMapLayer layer) override;
  int GetLayerSortingOrder(TileMapLayer layer) override;
  int GetLayerSortingOrder(int index) const override;
  int GetEngineLayer(TileMapLayer layer);
  int GetEngineLayer(int index) const;
  std::vector<SpriteTileLayer*> SortLayer();

  // ---- editor records ----
  void AddSceneObjInfo(const SceneObjInfo& info);
  const SceneObjInfo* GetSceneObjInfo(int x, int y, int layer, int spriteId) const;
  int GetSceneObjIndex(int x, int y, int layer, int spriteId) const;
  void RemoveSceneObjInfo(int x, int y, int layer, int spriteId);
  const TileOpenArea* GetTileOpenArea(int id) const;

  const engine::SpriteCollectionData* SpriteCollectionInst() const {
    return spriteCollection.get();
  }
  int GetSpriteIdByName(std::string_view name) const;
  const TileSpriteTable& sprites() const;
  // The build key of a collection: changes when its sprites change.
  static std::int32_t CollectionKey(const engine::SpriteCollectionData& collection);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build(bool force);
  // Makes the stored layers sound for the settings and size (bad stored shapes are logged and
  // emptied) and creates the layer and chunk objects.
  void PrepareLayers();
  // The most chunks a layer of this map may have; finer partitions fall back to 32 x 32.
  std::int64_t MaxChunks() const;
  bool ValidLayer(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < layers.size();
  }
  const GameSpriteDefinition* Forbidding(std::int32_t value) const;

  mutable TileSpriteTable sprites_;
  std::unordered_map<int, int> layerIndexDic_;
};

}  // namespace varnos
