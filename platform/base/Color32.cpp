#include "platform/base/Color32.h"

#include "platform/base/Mathf.h"

namespace engine {

namespace {

std::uint8_t Saturate(float value) {
  if (!(value > 0.0f)) return 0;  // also NaN
  if (value >= 255.0f) return 255;
  return static_cast<std::uint8_t>(value);
}

std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t) {
  return Saturate(static_cast<float>(from) + (static_cast<float>(to) - from) * t);
}

}  // namespace

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
  return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t),
          LerpChannel(from.a, to.a, t)};
}

}  // namespace engine
