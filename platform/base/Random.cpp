#include "platform/base/Random.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/base/OsRandom.h"
#include "platform/base/Pcg32.h"

namespace engine {
namespace {

std::unique_ptr<RandomSource>& Slot() {
  static std::unique_ptr<RandomSource> source;
  return source;
}

RandomSource& Source() {
  auto& source = Slot();
  if (!source) {
    std::uint64_t seed[2];
    OsRandom::Fill(seed, sizeof seed);
    auto generator = std::make_unique<Pcg32>();
    generator->Seed(seed[0], seed[1]);
    source = std::move(generator);
  }
  return *source;
}

}  // namespace

void Random::InitState(int seed) { Source().Seed(static_cast<std::uint32_t>(seed)); }

void Random::SetSource(std::unique_ptr<RandomSource> source) { Slot() = std::move(source); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Words below 2^32 mod span are redrawn, so that every result is equally likely.
  std::uint32_t threshold = (0u - span) % span;
  RandomSource& source = Source();
  for (;;) {
    std::uint32_t word = source.Next();
    if (word >= threshold) return static_cast<int>(static_cast<std::int64_t>(min) + word % span);
  }
}

float Random::value() {
  // 24 bits fill a float's mantissa exactly; dividing by the largest gives 0 and 1 themselves.
  return static_cast<float>(Source().Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float t = value();
  // Weighted sum rather than min + t * (max - min), which overflows for wide ranges.
  float result = min * (1.0f - t) + max * t;
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace engine
