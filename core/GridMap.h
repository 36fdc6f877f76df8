#pragma once

#include <cstdint>

namespace varnos::Korbane {

// Tile keys: one 32-bit integer per cell and map layer, layer << 28 | x << 14 | y, with x and y
// as 14-bit two's-complement fields (-8192 to 8191; other values wrap within 14 bits).
class GridMap {
 public:
  static std::int32_t GetPoint(std::int32_t layer, std::int32_t x, std::int32_t y) {
    std::uint32_t key = (static_cast<std::uint32_t>(layer) << 28) |
                        ((static_cast<std::uint32_t>(x) & 0x3FFFu) << 14) |
                        (static_cast<std::uint32_t>(y) & 0x3FFFu);
    return static_cast<std::int32_t>(key);
  }
  // The key with layer field 0.
  static std::int32_t GetPoint(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(((static_cast<std::uint32_t>(x) << 14) & 0x0FFFC000u) |
                                     (static_cast<std::uint32_t>(y) & 0x3FFFu));
  }
  static std::int16_t GetX(std::int32_t key) {
    return Field(static_cast<std::uint32_t>(key) >> 14);
  }
  static std::int16_t GetY(std::int32_t key) { return Field(static_cast<std::uint32_t>(key)); }
  // Sign kept: layer fields 8 to 15 come back negative.
  static std::int16_t GetLayer(std::int32_t key) { return static_cast<std::int16_t>(key >> 28); }

 private:
  static std::int16_t Field(std::uint32_t bits) {
    std::int32_t v = static_cast<std::int32_t>(bits & 0x3FFFu);
    return static_cast<std::int16_t>(v >= 0x2000 ? v - 0x4000 : v);
  }
};

}  // namespace varnos::Korbane
