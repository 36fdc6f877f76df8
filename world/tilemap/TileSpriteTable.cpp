/*
 * Caches one game-field pointer per sprite of a collection, so that lookups by tile value become
 * plain array reads. Without a collection the lookups return nullptr.
 */
#include "world/tilemap/TileSpriteTable.h"

#include "world/tilemap/TileValue.h"

namespace varnos {

TileSpriteTable::TileSpriteTable(std::shared_ptr<const engine::SpriteCollectionData> collection)
    : collection_(std::move(collection)) {
  if (!collection_) return;
  infos_.reserve(collection_->spriteDefinitions.size());
  // Invalid definitions still take a place, because the position in infos_ is the sprite id.
  for (const auto& d : collection_->spriteDefinitions)
    infos_.push_back(d.Valid() ? &GameSpriteDefinition::Of(d) : nullptr);
}

const engine::SpriteDefinition* TileSpriteTable::Definition(int spriteId) const {
  if (!collection_) return nullptr;
  return collection_->Definition(TileValue::SpriteId(spriteId));
}

const GameSpriteDefinition* TileSpriteTable::Info(int spriteId) const {
  int id = TileValue::SpriteId(spriteId);
  // An empty tile arrives as -1 and is turned away here.
  if (id < 0 || id >= static_cast<int>(infos_.size())) return nullptr;
  return infos_[static_cast<std::size_t>(id)];
}

int TileSpriteTable::CanSplicing(int tileValue) const {
  if (tileValue == TileValue::kEmpty) return -1;
  const GameSpriteDefinition* info = Info(tileValue);
  if (!info) return -1;
  // The whole value is returned, flag bits included, whereas an attached sprite below gives its
  // frame's id.
  if (info->metafile) return tileValue;
  for (const AttachedSprite& attach : info->frontSprite) {
    if (attach.spriteIndexs.empty()) continue;
    int frame = attach.spriteIndexs.front().spriteId;
    const GameSpriteDefinition* front = frame >= 0 ? Info(frame) : nullptr;
    if (front && front->metafile) return frame;
  }
  return -1;
}

}  // namespace varnos
