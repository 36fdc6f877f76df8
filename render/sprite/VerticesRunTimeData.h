#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/WrapMode.h"
#include "render/sprite/TileSpriteTime.h"

namespace varnos {

// The frame-animation state of one scene sprite. A timer list that has not been made yet is
// empty (no array); entries not made yet are empty optionals.
struct VerticesRunTimeData {
  using Timers = std::vector<std::optional<TileSpriteTime>>;

  engine::WrapMode wrapMode = engine::WrapMode::Loop;
  std::int32_t curFrame = 0;
  float time = 0;
  bool pingpongup = false;
  bool play = false;
  bool trigger = false;
  std::function<void()> complete;
  float heigth = 0;
  bool showTile = true;
  engine::Color color = engine::Color::white();
  std::optional<Timers> backAttachSpriteTime;
  std::optional<Timers> frontAttachSpriteTime;
};

}  // namespace varnos
