#pragma once

#include <cstdint>

#include "platform/render/WrapMode.h"

namespace varnos {

// Frame-animation state of one attached sprite of a tile.
struct TileSpriteTime {
  std::int32_t curFrame = 0;
  float time = 0;
  engine::WrapMode wrapMode = engine::WrapMode::Loop;
  std::int32_t curIndex = 0;
  bool play = true;
};

}  // namespace varnos
