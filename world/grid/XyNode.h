#pragma once

#include <cstdint>
#include <string>

#include "core/Utils.h"

namespace varnos {

// A map cell (map coordinates, not tile columns and rows).
struct XyNode {
  std::int32_t x = 0;
  std::int32_t y = 0;

  // The cell key of the obstacle set and the path finder: x * 65536 + y, wrapping.
  std::int32_t hashVal() const { return Utils::GetCoordinateXY(x, y); }
  std::string ToString() const { return std::to_string(x) + " " + std::to_string(y); }

  friend bool operator==(const XyNode&, const XyNode&) = default;
};

}  // namespace varnos
