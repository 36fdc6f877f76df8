#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Fields.h"
#include "platform/render/WrapMode.h"
#include "render/sprite/AttachType.h"
#include "render/sprite/AttachedSpriteIndex.h"

namespace varnos {

// A decoration or light drawn in its sprite's mesh; one of its variants shows at a time.
struct AttachedSprite {
  AttachType attachType = AttachType::Decorate;
  std::vector<AttachedSpriteIndex> spriteIndexs;
  std::int32_t curIndex = 0;
  engine::WrapMode wrapMode = engine::WrapMode::Loop;

  // The variant at min(index, count - 1); nullptr for an empty list or (logged) a negative index.
  const AttachedSpriteIndex* GetCurSpriteIndex(int index) const;
  // -1 when there is no such variant.
  int GetCurSpriteId(int index) const;

  void Reflect(engine::Fields& f) {
    f("attachType", attachType)("spriteIndexs", spriteIndexs)("curIndex", curIndex)("wrapMode",
                                                                                    wrapMode);
  }
};

}  // namespace varnos
