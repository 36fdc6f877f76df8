#pragma once

#include <cstdint>

namespace engine {

// A seeded stream of uniformly distributed 32-bit words behind the game's randomness.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(std::uint64_t seed) = 0;
  virtual std::uint32_t Next() = 0;
};

}  // namespace engine
