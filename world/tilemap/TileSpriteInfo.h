#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/sprite/SpriteDefinition.h"

namespace varnos {

// What the tile map reads of one sprite definition's game fields, taken from the definition's
// game data slot by field name, so that the tile map does not depend on the class the game
// registers there. A definition without game data has the fields' defaults.
struct TileSpriteInfo {
  // The first frame of a front attach sprite.
  struct FrontFrame {
    std::int32_t spriteId = -1;
    // First vertex of that variant in the definition's mesh.
    std::int32_t index = 0;
  };

  bool valid = false;
  bool canWalkable = true;
  // A joined tile: drawn from a 4 x 4 grid of sub-images chosen by corner keys.
  bool metafile = false;
  std::vector<std::int32_t> dontcanwalkable;
  std::string replaceSpriteCollectionName;
  std::int32_t replaceSpriteId = 0;
  engine::Vector2 uv0;
  engine::Vector2 uv1;
  std::int32_t flipped = 0;
  std::vector<FrontFrame> frontFrames;

  static TileSpriteInfo Of(const engine::SpriteDefinition& definition);

  // The corner of the key's cell nearest uv0 in the 4 x 4 grid over [uv0, uv1] (column key / 4,
  // row 3 - key % 4; swapped for a sprite turned in the atlas).
  engine::Vector2 GetUVPoint(int uvKey) const;
  // The four corners of that cell, each inset by 0.001: lower-left, lower-right, upper-left,
  // upper-right.
  std::array<engine::Vector2, 4> GetTileMeshUVs(int uvKey) const;
};

}  // namespace varnos
