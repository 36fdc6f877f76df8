#pragma once

#include <memory>
#include <vector>

#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"

namespace varnos {

// The game fields of every sprite of one collection, looked up once when a tile map takes the
// collection (walkability and joining are asked per tile and per build).
class TileSpriteTable {
 public:
  TileSpriteTable() = default;
  explicit TileSpriteTable(std::shared_ptr<const engine::SpriteCollectionData> collection);

  const std::shared_ptr<const engine::SpriteCollectionData>& collection() const {
    return collection_;
  }
  // The definition of a sprite id (flag bits ignored), or nullptr.
  const engine::SpriteDefinition* Definition(int spriteId) const;
  // The game fields of a valid definition (defaults for one without game data), or nullptr.
  const GameSpriteDefinition* Info(int spriteId) const;
  // The joined-tile sprite of a tile value: the value itself for a joined sprite, else the first
  // frame of its first front attach sprite that is one; -1 for none.
  int CanSplicing(int tileValue) const;

 private:
  std::shared_ptr<const engine::SpriteCollectionData> collection_;
  // nullptr for an invalid definition.
  std::vector<const GameSpriteDefinition*> infos_;
};

}  // namespace varnos
