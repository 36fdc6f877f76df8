/*
 * Produces a repeatable sequence of 32-bit numbers by stepping a linear congruential state and
 * scrambling its previous value.
 */
#include "platform/base/Pcg32.h"

namespace engine {

Pcg32::Pcg32(std::uint64_t seed, std::uint64_t stream) { Seed(seed, stream); }

void Pcg32::Seed(std::uint64_t seed) { Seed(seed, kDefaultStream); }

void Pcg32::Seed(std::uint64_t seed, std::uint64_t stream) {
  state_ = 0;
  // An odd increment is needed for the full period.
  increment_ = (stream << 1) | 1u;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Pcg32::Next() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ull + increment_;
  auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  auto rotation = static_cast<std::uint32_t>(old >> 59);
  // The mask turns a left shift of 32, which is undefined, into 0 when rotation is 0.
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

}  // namespace engine
