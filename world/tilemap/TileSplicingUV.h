#pragma once

#include <cstdint>

#include "platform/objects/Fields.h"

namespace varnos {

// The corner bits of one map cell for one joined sprite.
struct TileSplicingUV {
  // Tile key (layer 0) of the map coordinate.
  std::int32_t id = 0;
  std::int32_t uvKey = 0;

  void Reflect(engine::Fields& f) { f("id", id)("uvKey", uvKey); }
};

}  // namespace varnos
