#pragma once

#include <cstdint>

#include "platform/objects/Fields.h"
#include "render/sprite/TileBehaviorType.h"

namespace varnos {

// The sprite a tile switches to when a tile behaviour happens.
struct ReplaceSprite {
  TileBehaviorType tileBehaviorType = TileBehaviorType::Replace;
  std::int32_t spriteId = 0;

  void CopyFrom(const ReplaceSprite& src) {
    tileBehaviorType = src.tileBehaviorType;
    spriteId = src.spriteId;
  }
  bool CompareTo(const ReplaceSprite& src) const {
    return tileBehaviorType == src.tileBehaviorType && spriteId == src.spriteId;
  }
  void Reflect(engine::Fields& f) { f("tileBehaviorType", tileBehaviorType)("spriteId", spriteId); }
};

}  // namespace varnos
