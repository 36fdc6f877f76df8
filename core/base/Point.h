#pragma once

#include <cstdint>

namespace varnos::Korbane {

// A cell of a grid map.
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;

  static constexpr Point zero() { return {0, 0}; }

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace varnos::Korbane
