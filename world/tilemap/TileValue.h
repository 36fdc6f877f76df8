#pragma once

#include <cstdint>

namespace varnos {

// A cell's value in a tile layer: -1 for no tile, else the sprite id in bits 0 to 23 and the
// flags in bits 24 to 31.
struct TileValue {
  static constexpr std::int32_t kEmpty = -1;
  static constexpr std::int32_t FlipX = 0x01000000;
  static constexpr std::int32_t FlipY = 0x02000000;
  static constexpr std::int32_t Rot90 = 0x04000000;
  static constexpr std::int32_t kSpriteMask = 0x00FFFFFF;
  static constexpr std::uint32_t kFlagMask = 0xFF000000u;

  // -1 stays -1.
  static constexpr std::int32_t SpriteId(std::int32_t value) {
    return value == kEmpty ? kEmpty : value & kSpriteMask;
  }
  static constexpr std::int32_t Flags(std::int32_t value) {
    return value == kEmpty
               ? 0
               : static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & kFlagMask);
  }
};

}  // namespace varnos
