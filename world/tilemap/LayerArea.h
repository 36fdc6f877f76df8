#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Fields.h"

namespace varnos {

// The tile keys an editor area touches on one layer.
struct LayerArea {
  std::int32_t hash = 0;
  std::int32_t layer = 0;
  std::vector<std::int32_t> areas;

  void Reflect(engine::Fields& f) { f("hash", hash)("layer", layer)("areas", areas); }
};

}  // namespace varnos
