/*
 * Copies and compares authored attachment records and finds the sprite now toggled on. CopyFrom
 * tidies the toggle list as it copies, while CompareTo takes both lists as they stand, order
 * included.
 */
#include "render/sprite/AttachSprite.h"

#include <algorithm>

namespace varnos {

// A negative index also gives -1.
int AttachSprite::GetCurSpriteId() const {
  if (curShowIndex >= 0 && curShowIndex < static_cast<int>(toggleSpriteId.size()))
    return toggleSpriteId[static_cast<std::size_t>(curShowIndex)];
  return -1;
}

void AttachSprite::CopyFrom(const AttachSprite& src) {
  spriteId = src.spriteId;
  position = src.position;
  angle = src.angle;
  depth = src.depth;
  show = src.show;
  scale = src.scale;
  curShowIndex = src.curShowIndex;
  attachType = src.attachType;
  wrapMode = src.wrapMode;
  // The source may be this very record.
  std::vector<std::int32_t> ids = src.toggleSpriteId;
  toggleSpriteId.clear();
  // The first occurrence keeps its place: {4, 7, 4} becomes {4, 7}. The search is linear for each
  // id, which suits short lists.
  for (std::int32_t id : ids)
    if (std::find(toggleSpriteId.begin(), toggleSpriteId.end(), id) == toggleSpriteId.end())
      toggleSpriteId.push_back(id);
  // After a copy the list has at least one entry.
  if (toggleSpriteId.empty()) toggleSpriteId.push_back(spriteId);
}

bool AttachSprite::CompareTo(const AttachSprite& src) const {
  return toggleSpriteId == src.toggleSpriteId && curShowIndex == src.curShowIndex &&
         wrapMode == src.wrapMode && attachType == src.attachType && spriteId == src.spriteId &&
         position == src.position && angle == src.angle && depth == src.depth && show == src.show &&
         scale == src.scale;
}

}  // namespace varnos
