#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/objects/Fields.h"
#include "platform/render/WrapMode.h"
#include "render/sprite/AttachType.h"

namespace varnos {

// An attachment as authored in a collection's editing data; nothing reads it while playing.
struct AttachSprite {
  std::int32_t spriteId = -1;
  std::vector<std::int32_t> toggleSpriteId;
  AttachType attachType = AttachType::Decorate;
  engine::Vector3 position{30, 30, 0};
  engine::Vector3 scale{1, 1, 1};
  float angle = 0;
  std::int32_t depth = 0;
  bool show = false;
  float time = 0;
  std::int32_t curFrame = 0;
  std::int32_t curShowIndex = 0;
  engine::WrapMode wrapMode = engine::WrapMode::Loop;

  // The toggle entry at curShowIndex, -1 past the list.
  int GetCurSpriteId() const;
  // Copies all but time and curFrame; the toggle list without duplicates, else the sprite id.
  void CopyFrom(const AttachSprite& src);
  // Equal in everything CopyFrom copies.
  bool CompareTo(const AttachSprite& src) const;

  void Reflect(engine::Fields& f) {
    f("spriteId", spriteId)("toggleSpriteId", toggleSpriteId)("attachType", attachType);
    f("position", position)("scale", scale)("angle", angle)("depth", depth)("show", show);
    f("time", time)("curFrame", curFrame)("curShowIndex", curShowIndex)("wrapMode", wrapMode);
  }
};

}  // namespace varnos
