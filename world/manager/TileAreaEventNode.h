#pragma once

#include <cstdint>

namespace varnos {

// A remembered area event: the combat round at which it was met and its parameter.
struct TileAreaEventNode {
  std::int32_t turn = 0;
  std::int32_t param = 0;

  TileAreaEventNode() = default;
  TileAreaEventNode(std::int32_t newTurn, std::int32_t newParam) : turn(newTurn), param(newParam) {}
  friend bool operator==(const TileAreaEventNode&, const TileAreaEventNode&) = default;
};

}  // namespace varnos
