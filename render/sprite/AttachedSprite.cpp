/*
 * Looks up the variant of an attached sprite by index, tolerating an index that is too large.
 */
#include "render/sprite/AttachedSprite.h"

#include <algorithm>
#include <string>

#include "core/base/Debuger.h"

namespace varnos {

const AttachedSpriteIndex* AttachedSprite::GetCurSpriteIndex(int index) const {
  if (spriteIndexs.empty()) return nullptr;
  int count = static_cast<int>(spriteIndexs.size());
  // With three variants, index 5 becomes 2, the last one. The list is not empty here, so only a
  // negative index can stay below 0.
  int clamped = std::min(index, count - 1);
  if (clamped < 0) {
    Debuger::LogError(std::to_string(clamped) + "  " + std::to_string(index) + "  " +
                      std::to_string(count));
    return nullptr;
  }
  return &spriteIndexs[static_cast<std::size_t>(clamped)];
}

int AttachedSprite::GetCurSpriteId(int index) const {
  const AttachedSpriteIndex* entry = GetCurSpriteIndex(index);
  return entry ? entry->spriteId : -1;
}

}  // namespace varnos
