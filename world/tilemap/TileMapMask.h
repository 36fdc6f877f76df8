#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "render/canvas/CanvasBase.h"
#include "world/tilemap/TileMapWarChunk.h"

namespace varnos {

class SpriteTileMap;

// A mask over a tile map: one quad per cell whose picture, from a 4 x 4 atlas, follows which of
// its four corners are open. On a staggered map the mask has 6 more columns and 10 more rows
// than the map and starts 3 columns and 6 rows before it. A canvas, so that it is ordered among
// the map's drawn things by its draw layer and weight.
class TileMapMask : public CanvasBase {
  ENGINE_COMPONENT(TileMapMask, CanvasBase)
 public:
  std::vector<std::unique_ptr<TileMapWarChunk>> poolwarchunk;
  std::vector<std::unique_ptr<TileMapWarChunk>> warchunk;
  std::string warMatName;
  std::int32_t sortOrder = 0;

  void SetMatName(std::string name) { warMatName = std::move(name); }
  void GenerateMesh(const SpriteTileMap* tileMap);
  void SetTileOpen(int x, int y, bool open);
  void Build();
  void Reset();
  void SetColor(const engine::Color& color);
  void SetAlpha(float alpha);
  // Fades the material's alpha over 0.2 seconds; complete runs once the fade has ended.
  void CurveAlphe(float alpha, std::function<void()> complete);
  // The draw-order hook: kept and given to every chunk.
  void RenderOrder(std::int32_t order) override;
  void SetSortingOrder(int order);
  // GenerateMesh over the scene's object named "TileMap".
  void Execute();
  // The corner key of a mask cell (by its tile key's x and y), -1 when no chunk has it.
  int KeyOf(int x, int y) const;
  // How many chunks hold the cell (two for the quad at a chunk boundary).
  int ChunksHolding(int x, int y) const;

  void Reflect(engine::Fields& f) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  TileMapWarChunk* GetWarChunk();
  void ReplacePool();
  std::shared_ptr<engine::Material> material_;
};

}  // namespace varnos
