/*
 * Turns an easing type into a function pointer and supplies the formulas behind it. TypeToFunction
 * has Init fill a static table, then indexes it by the type's number. The curves depend on their
 * arguments alone; InOut curves play the In shape up to the middle and the Out shape after it, and
 * OutIn curves do the reverse, each half at half height. Variants with fixed amplitude, period or
 * overshoot fit the one-argument signature the table needs.
 */
#include "core/curves/Ease.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"

namespace varnos {
namespace {

constexpr float kPi = 3.1415927f;
// Lies below the heights 1 and 0.5 used by the elastic curves, so ElasticShape raises it to the
// height and the shift becomes 0.05 / 4 = 0.0125.
constexpr float kElasticAmplitude = 0.1f;
constexpr float kElasticPeriod = 0.05f;
constexpr float kBackOvershoot = 2.0f;
constexpr float kBounceAmplitude = 2.0f;

float Pow2(float x) { return std::exp2(x); }

// Squeezes each curve into half the time and half the height. At t = 0.25 the result is half of
// out(0.5); at t = 0.5 it is 0.5 * in(0) + 0.5, so the halves meet when out ends at 1 and in
// starts at 0.
float OutIn(float (*out)(float), float (*in)(float), float t) {
  if (t < 0.5f) return 0.5f * out(2.0f * t);
  return 0.5f * in(2.0f * t - 1.0f) + 0.5f;
}

// Amplitude and phase shift of an elastic curve of height c. Below the height the amplitude
// becomes the height and the shift a quarter period; otherwise the shift that starts the sine at
// the curve's end value.
void ElasticShape(float c, float period, float& amplitude, float& shift) {
  if (amplitude < c) {
    amplitude = c;
    shift = period / 4.0f;
  } else {
    // Here the amplitude is at least c, which keeps a positive c within the range of asin. With c
    // = 1, amplitude 2 and period 0.3 the shift is 0.3 / 12 = 0.025.
    shift = period / (2.0f * kPi) * std::asin(c / amplitude);
  }
}

}  // namespace

void Ease::Init() {
  if (initialized) return;
  // The order must follow the numbers of Ease::Type, because the type's value is the index; an
  // entry out of place would give later types the wrong curve.
  easeCallback table[kTypeCount] = {
      &Linear,
      &QuadIn,
      &QuadOut,
      &QuadInOut,
      &QuadOutIn,
      &CubicIn,
      &CubicOut,
      &CubicInOut,
      &CubicOutIn,
      &QuartIn,
      &QuartOut,
      &QuartInOut,
      &QuartOutIn,
      &QuintIn,
      &QuintOut,
      &QuintInOut,
      &QuintOutIn,
      &SineIn,
      &SineOut,
      &SineInOut,
      &SineOutIn,
      &ExpoIn,
      &ExpoOut,
      &ExpoInOut,
      &ExpoOutIn,
      &CircIn,
      &CircOut,
      &CircInOut,
      &CircOutIn,
      &ElasticIn_Simple,
      &ElasticOut_Simple,
      &ElasticInOut_Simple,
      &ElasticOutIn_Simple,
      &BackIn_Simple,
      &BackOut_Simple,
      &BackInOut_Simple,
      &BackOutIn_Simple,
      &BounceIn_Simple,
      &BounceOut_Simple,
      &BounceInOut_Simple,
      &BounceOutIn_Simple,
      &Smooth,
      &Fade,
      &Spring,
  };
  for (int i = 0; i < kTypeCount; ++i) typeToCallback[i] = table[i];
  initialized = true;
}

Ease::easeCallback Ease::TypeToFunction(Type type) {
  Init();
  auto i = static_cast<std::int32_t>(type);
  if (i < 0 || i >= kTypeCount) {
    engine::Log::Error("Ease: unknown easing type " + std::to_string(i) + ", using Linear");
    return &Linear;
  }
  return typeToCallback[i];
}

float Ease::Linear(float t) { return t; }

float Ease::QuadIn(float t) { return t * t; }
float Ease::QuadOut(float t) { return -t * (t - 2.0f); }
float Ease::QuadInOut(float t) {
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * u * u;
  // Here u runs from 1 to 2. For t = 0.75, u is 1.5 and the result is -0.5 * (0.5 * -1.5 - 1) =
  // 0.875.
  return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}
float Ease::QuadOutIn(float t) {
  float u = 2.0f * t;
  if (t < 0.5f) return -0.5f * u * (u - 2.0f);
  float b = 2.0f * t - 1.0f;
  return 0.5f * b * b + 0.5f;
}

float Ease::CubicIn(float t) { return t * t * t; }
float Ease::CubicOut(float t) {
  // The distance from the end, between -1 and 0. Its odd power stays negative, so adding 1 gives a
  // rise from 0 to 1.
  float w = t - 1.0f;
  return w * w * w + 1.0f;
}
float Ease::CubicInOut(float t) {
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * u * u * u;
  float w = u - 2.0f;
  return 0.5f * (w * w * w + 2.0f);
}
float Ease::CubicOutIn(float t) {
  float b = 2.0f * t - 1.0f;
  // One formula serves both halves, since an odd power keeps the sign of b: t = 0.25 gives b =
  // -0.5 and 0.4375, t = 0.75 gives 0.5625.
  return 0.5f * b * b * b + 0.5f;
}

float Ease::QuartIn(float t) { return t * t * t * t; }
float Ease::QuartOut(float t) {
  float w = t - 1.0f;
  return -(w * w * w * w - 1.0f);
}
float Ease::QuartInOut(float t) {
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * u * u * u * u;
  float w = u - 2.0f;
  return -0.5f * (w * w * w * w - 2.0f);
}
float Ease::QuartOutIn(float t) {
  float b = 2.0f * t - 1.0f;
  float b4 = b * b * b * b;
  // An even power loses the sign of b, so the halves need separate formulas: t = 0.25 gives
  // 0.46875 and t = 0.75 gives 0.53125.
  if (t < 0.5f) return -0.5f * (b4 - 1.0f);
  return 0.5f * b4 + 0.5f;
}

float Ease::QuintIn(float t) { return t * t * t * t * t; }
float Ease::QuintOut(float t) {
  float w = t - 1.0f;
  return w * w * w * w * w + 1.0f;
}
float Ease::QuintInOut(float t) {
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * u * u * u * u * u;
  float w = u - 2.0f;
  return 0.5f * (w * w * w * w * w + 2.0f);
}
float Ease::QuintOutIn(float t) {
  float b = 2.0f * t - 1.0f;
  return 0.5f * b * b * b * b * b + 0.5f;
}

float Ease::SineIn(float t) {
  // The cosine of a rounded half pi is not exactly zero, so the end is returned directly.
  if (t == 1.0f) return 1.0f;
  return 1.0f - std::cos(t * kPi * 0.5f);
}
float Ease::SineOut(float t) { return std::sin(t * kPi * 0.5f); }
float Ease::SineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }
float Ease::SineOutIn(float t) { return OutIn(&SineOut, &SineIn, t); }

float Ease::ExpoIn(float t) {
  // The formula misses both ends slightly: it gives about -0.00002 at 0 and 0.999 at 1. Exact ends
  // are therefore returned as they are.
  if (t == 0.0f || t == 1.0f) return t;
  return Pow2(10.0f * (t - 1.0f)) - 0.001f;
}
float Ease::ExpoOut(float t) {
  if (t == 1.0f) return 1.0f;
  // 1 - 2^-10 falls just short of 1, and the factor 1.001 lifts it to about 1.00002, which is why
  // t = 1 is handled before this.
  return 1.001f * (1.0f - Pow2(-10.0f * t));
}
float Ease::ExpoInOut(float t) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * Pow2(10.0f * (u - 1.0f)) - 0.005f;
  return 0.5025f * (2.0f - Pow2(-10.0f * (u - 1.0f)));
}
float Ease::ExpoOutIn(float t) { return OutIn(&ExpoOut, &ExpoIn, t); }

float Ease::CircIn(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float Ease::CircOut(float t) {
  float w = t - 1.0f;
  return std::sqrt(1.0f - w * w);
}
float Ease::CircInOut(float t) {
  float u = 2.0f * t;
  if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
  float w = u - 2.0f;
  return 0.5f * (std::sqrt(1.0f - w * w) + 1.0f);
}
float Ease::CircOutIn(float t) { return OutIn(&CircOut, &CircIn, t); }

float Ease::ElasticInHelper(float t, float b, float c, float d, float amplitude, float period) {
  if (t == 0.0f) return b;
  float td = t / d;
  if (td == 1.0f) return b + c;
  float s;
  ElasticShape(c, period, amplitude, s);
  float w = td - 1.0f;
  // With the quarter-period shift the sine is -1 at w = 0, so the negated wave reaches b +
  // amplitude, the same as b + c once the amplitude has been raised to c.
  return b - amplitude * Pow2(10.0f * w) * std::sin((w * d - s) * (2.0f * kPi) / period);
}

float Ease::ElasticOutHelper(float t, float /*b*/, float c, float /*d*/, float amplitude,
                             float period) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return c;
  float s;
  ElasticShape(c, period, amplitude, s);
  // The decaying wave swings around c. When the amplitude equals c, the quarter-period shift makes
  // the first value -c + c = 0, which joins the start returned above.
  return amplitude * Pow2(-10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + c;
}

float Ease::ElasticIn(float t, float amplitude, float period) {
  return ElasticInHelper(t, 0.0f, 1.0f, 1.0f, amplitude, period);
}
float Ease::ElasticOut(float t, float amplitude, float period) {
  return ElasticOutHelper(t, 0.0f, 1.0f, 1.0f, amplitude, period);
}
float Ease::ElasticInOut(float t, float amplitude, float period) {
  if (t == 0.0f) return 0.0f;
  float u = 2.0f * t;
  if (u == 2.0f) return 1.0f;
  float s;
  ElasticShape(1.0f, period, amplitude, s);
  float w = u - 1.0f;
  // Both halves share this wave while the envelope grows before the middle and decays after it. At
  // w = 0 with amplitude 1 the wave is -1, and both formulas give 0.5.
  float wave = std::sin((w - s) * (2.0f * kPi) / period);
  if (u < 1.0f) return -0.5f * amplitude * Pow2(10.0f * w) * wave;
  return 0.5f * amplitude * Pow2(-10.0f * w) * wave + 1.0f;
}
float Ease::ElasticOutIn(float t, float amplitude, float period) {
  if (t < 0.5f) return ElasticOutHelper(2.0f * t, 0.0f, 0.5f, 1.0f, amplitude, period);
  // The first half ends at 0.5, so this one starts from a base of 0.5 and rises by 0.5.
  return ElasticInHelper(2.0f * t - 1.0f, 0.5f, 0.5f, 1.0f, amplitude, period);
}
float Ease::ElasticIn_Simple(float t) { return ElasticIn(t, kElasticAmplitude, kElasticPeriod); }
float Ease::ElasticOut_Simple(float t) { return ElasticOut(t, kElasticAmplitude, kElasticPeriod); }
float Ease::ElasticInOut_Simple(float t) {
  return ElasticInOut(t, kElasticAmplitude, kElasticPeriod);
}
float Ease::ElasticOutIn_Simple(float t) {
  return ElasticOutIn(t, kElasticAmplitude, kElasticPeriod);
}

// The bracket is negative while t is below s / (s + 1), which pulls the curve under 0 first. With
// s = 2 and t = 0.5 the result is 0.25 * (1.5 - 2) = -0.125.
float Ease::BackIn(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float Ease::BackOut(float t, float s) {
  float w = t - 1.0f;
  return w * w * ((s + 1.0f) * w + s) + 1.0f;
}
float Ease::BackInOut(float t, float s) {
  // Offsets the half height of each part. With s = 2 it becomes 3.1, and the dip stays at about
  // 0.13, close to that of BackIn with s = 2.
  s *= 1.55f;
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
  float w = u - 2.0f;
  return 0.5f * (w * w * ((s + 1.0f) * w + s) + 2.0f);
}
float Ease::BackOutIn(float t, float s) {
  float b = 2.0f * t - 1.0f;
  if (t < 0.5f) return 0.5f * (b * b * ((s + 1.0f) * b + s) + 1.0f);
  return 0.5f * b * b * ((s + 1.0f) * b - s) + 0.5f;
}
float Ease::BackIn_Simple(float t) { return BackIn(t, kBackOvershoot); }
float Ease::BackOut_Simple(float t) { return BackOut(t, kBackOvershoot); }
float Ease::BackInOut_Simple(float t) { return BackInOut(t, kBackOvershoot); }
float Ease::BackOutIn_Simple(float t) { return BackOutIn(t, kBackOvershoot); }

float Ease::BounceOutHelper(float t, float c, float a) {
  // The last arc ends only close to its peak, so the exact height is returned here.
  if (t == 1.0f) return c;
  if (t < 4.0f / 11.0f) return 7.565f * t * t * c;
  float w, k;
  if (t < 8.0f / 11.0f) {
    w = t - 6.0f / 11.0f;
    k = 7.565f * w * w + 0.5f;
  } else if (t < 10.0f / 11.0f) {
    w = t - 9.0f / 11.0f;
    k = 7.565f * w * w + 0.935f;
  } else {
    w = t - 21.0f / 22.0f;
    k = 7.565f * w * w + 0.98435f;
  }
  // k is the height of an arc on a scale where 1 is the target, and a stretches its distance below
  // that. At t = 9/11, k is 0.935, so c = 1 and a = 2 give 1 - 2 * 0.065 = 0.87.
  return c - a * (1.0f - k);
}
float Ease::BounceOut(float t, float a) { return BounceOutHelper(t, 1.0f, a); }
// The Out curve turned around in both time and height, so the bounces come first.
float Ease::BounceIn(float t, float a) { return 1.0f - BounceOutHelper(1.0f - t, 1.0f, a); }
float Ease::BounceInOut(float t, float a) {
  if (t < 0.5f) return 0.5f * BounceIn(2.0f * t, a);
  if (t == 1.0f) return 1.0f;
  return 0.5f * BounceOut(2.0f * t - 1.0f, a) + 0.5f;
}
float Ease::BounceOutIn(float t, float a) {
  if (t < 0.5f) return BounceOutHelper(2.0f * t, 0.5f, a);
  // Time runs backwards through the Out shape: t = 0.5 maps to 1 and gives 1 - 0.5 = 0.5, and t =
  // 1 maps to 0 and gives 1.
  return 1.0f - BounceOutHelper(2.0f - 2.0f * t, 0.5f, a);
}
float Ease::BounceIn_Simple(float t) { return BounceIn(t, kBounceAmplitude); }
float Ease::BounceOut_Simple(float t) { return BounceOut(t, kBounceAmplitude); }
float Ease::BounceInOut_Simple(float t) { return BounceInOut(t, kBounceAmplitude); }
float Ease::BounceOutIn_Simple(float t) { return BounceOutIn(t, kBounceAmplitude); }

float Ease::Smooth(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t * t * (3.0f - 2.0f * t);
}
float Ease::Fade(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // Slope and curvature are both zero at the ends, so it starts more gently than Smooth: at t =
  // 0.25 it gives about 0.104 against 0.156.
  return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}
float Ease::Spring(float t) {
  // The clamp also keeps 1 - c from going negative, where pow with a fractional exponent would
  // return NaN.
  float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return (c + std::sin(c * kPi * (0.2f + 2.5f * c * c * c)) * std::pow(1.0f - c, 2.2f)) *
         (1.0f + 1.2f * (1.0f - c));
}

float Ease::Punch(float amplitude, float t) {
  // The wave has not fully died out at t = 1, so the rest position is returned exactly.
  if (t == 0.0f || t == 1.0f) return 0.0f;
  return amplitude * Pow2(-10.0f * t) * std::sin(t * (2.0f * kPi) / 0.3f);
}

// This form gives exactly the target at v = 1 for finite values. A v beyond 1 extrapolates: from
// 10 to 20 with 1.1 gives 21.
float Ease::Lerp(float from, float to, float v) { return from * (1.0f - v) + to * v; }
engine::Vector2 Ease::Lerp(engine::Vector2 from, engine::Vector2 to, float v) {
  return {Lerp(from.x, to.x, v), Lerp(from.y, to.y, v)};
}
engine::Vector3 Ease::Lerp(engine::Vector3 from, engine::Vector3 to, float v) {
  return {Lerp(from.x, to.x, v), Lerp(from.y, to.y, v), Lerp(from.z, to.z, v)};
}
engine::Color Ease::Lerp(engine::Color from, engine::Color to, float v) {
  return {Lerp(from.r, to.r, v), Lerp(from.g, to.g, v), Lerp(from.b, to.b, v),
          Lerp(from.a, to.a, v)};
}
engine::Rect Ease::Lerp(engine::Rect from, engine::Rect to, float v) {
  return {Lerp(from.x, to.x, v), Lerp(from.y, to.y, v), Lerp(from.width, to.width, v),
          Lerp(from.height, to.height, v)};
}

}  // namespace varnos
