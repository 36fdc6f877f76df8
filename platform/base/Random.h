#pragma once

#include <memory>

#include "platform/base/RandomSource.h"

namespace engine {

// The game's randomness: reproducible from a seed, never for secrets (see OsRandom). Until a
// source is set or seeded, the first use seeds a generator from the OS random source.
// Main thread only.
class Random {
 public:
  static void InitState(int seed);
  // Null goes back to an OS-seeded generator on next use.
  static void SetSource(std::unique_ptr<RandomSource> source);

  // Uniform in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Uniform between min and max, both included (in either order).
  static float Range(float min, float max);
  // Uniform in [0, 1], both included.
  static float value();
};

}  // namespace engine
