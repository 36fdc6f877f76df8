#pragma once

namespace varnos {

class SpriteTileMap;
class SpriteTileLayer;
class TileMapChunk;
struct TileMapLayerSetting;

// The rebuild pass of a tile map's chunk meshes: dirty chunks (or all, when forced) are laid
// out again; clean ones only get their joined-tile texture coordinates refreshed.
class TileMeshBuilder {
 public:
  static void Build(SpriteTileMap& map, bool editMode, bool forced);
  // One mesh collider per chunk of each layer that asks for colliders, from the tiles whose
  // sprites have a box or mesh collider.
  static void BuildColliders(SpriteTileMap& map);
  // Writes the joined-tile coordinates of every drawn joined tile of the chunk; true when some
  // were written.
  static bool ApplySplicing(const SpriteTileMap& map, const SpriteTileLayer& layer,
                            TileMapChunk& chunk);

 private:
  static void BuildChunk(SpriteTileMap& map, SpriteTileLayer& layer,
                         const TileMapLayerSetting& setting, TileMapChunk& chunk, bool editMode);
};

}  // namespace varnos
