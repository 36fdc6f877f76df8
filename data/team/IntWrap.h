#pragma once

#include <cstdint>

namespace varnos {

// A 64-bit sum or product taken back to 32 bits the way the game's integer arithmetic wraps.
inline std::int32_t WrapToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace varnos
