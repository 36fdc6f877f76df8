#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/WrapMode.h"
#include "world/tilemap/TileSpriteTime.h"

namespace varnos {

// The runtime state of one drawn tile that outlives mesh rebuilds: tint, drawn height,
// visibility and frame-animation settings.
struct VerticesRunTimeData {
  engine::WrapMode wrapMode = engine::WrapMode::Loop;
  std::int32_t curFrame = 0;
  float time = 0;
  bool pingpongup = false;
  bool play = false;
  bool trigger = false;
  std::function<void()> complete;
  // Spelt as the records spell it.
  float heigth = 0;
  bool showTile = true;
  engine::Color color = engine::Color::white();
  std::vector<TileSpriteTime> backAttachSpriteTime;
  std::vector<TileSpriteTime> frontAttachSpriteTime;
  // Whether any effect or build made the record (an array slot starts unused).
  bool used = false;
};

}  // namespace varnos
