#pragma once

#include <cstdint>

#include "platform/objects/Fields.h"

namespace varnos {

// One variant of an attached sprite: the definition whose frame grid animates it and its range
// of mesh vertices.
struct AttachedSpriteIndex {
  std::int32_t spriteId = 0;
  std::int32_t index = 0;
  std::int32_t count = 0;

  void Reflect(engine::Fields& f) { f("spriteId", spriteId)("index", index)("count", count); }
};

}  // namespace varnos
