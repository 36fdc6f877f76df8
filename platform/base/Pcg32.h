#pragma once

#include <cstdint>

#include "platform/base/RandomSource.h"

namespace engine {

// The PCG XSH-RR generator with 64-bit state: small, fast and the same on every platform.
class Pcg32 : public RandomSource {
 public:
  // Seed picks the start of the stream, stream one of 2^63 independent sequences.
  explicit Pcg32(std::uint64_t seed = 0, std::uint64_t stream = kDefaultStream);

  // Restarts the default stream at the seed.
  void Seed(std::uint64_t seed) override;
  void Seed(std::uint64_t seed, std::uint64_t stream);
  std::uint32_t Next() override;

  static constexpr std::uint64_t kDefaultStream = 54;

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 1;
};

}  // namespace engine
