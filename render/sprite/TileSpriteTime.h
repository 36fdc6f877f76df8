#pragma once

#include <cstdint>

#include "platform/render/WrapMode.h"

namespace varnos {

// The frame clock of one attached sprite.
struct TileSpriteTime {
  std::int32_t curFrame = 0;
  float time = 0;
  engine::WrapMode wrapMode = engine::WrapMode::Default;
  std::int32_t curIndex = 0;
  bool play = true;
};

}  // namespace varnos
