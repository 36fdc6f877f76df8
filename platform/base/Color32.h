#pragma once

#include <cstdint>

namespace engine {

// Colour with 8-bit channels; converts to and from Color (see Color.h).
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t newR, std::uint8_t newG, std::uint8_t newB, std::uint8_t newA)
      : r(newR), g(newG), b(newB), a(newA) {}

  // Channels are truncated towards zero, as the scripting API does; LerpUnclamped saturates
  // results outside 0..255.
  static Color32 Lerp(Color32 from, Color32 to, float t);
  static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
};

}  // namespace engine
