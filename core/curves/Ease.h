/*
 * Offers the easing functions both directly and through a lookup by stored type number. Callers
 * holding a type ask TypeToFunction once and keep the returned pointer, as TimebasedCurve does
 * when it starts. Functions that take only t share the signature of that pointer; those with shape
 * parameters must be called by name. The interpolation helpers apply an eased value to numbers,
 * vectors, colors and rectangles.
 */
#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace varnos {

// Easing curves: progress 0 at t = 0 to 1 at t = 1, possibly leaving 0..1 in between. Single
// precision throughout; no curve clamps its input unless it says so.
class Ease {
 public:
  // Stored in curve assets and UI templates: the values must not change.
  ENGINE_NESTED_ENUM(Type, std::int32_t, Linear = 0, QuadIn = 1, QuadOut = 2, QuadInOut = 3,
                     QuadOutIn = 4, CubicIn = 5, CubicOut = 6, CubicInOut = 7, CubicOutIn = 8,
                     QuartIn = 9, QuartOut = 10, QuartInOut = 11, QuartOutIn = 12, QuintIn = 13,
                     QuintOut = 14, QuintInOut = 15, QuintOutIn = 16, SineIn = 17, SineOut = 18,
                     SineInOut = 19, SineOutIn = 20, ExpoIn = 21, ExpoOut = 22, ExpoInOut = 23,
                     ExpoOutIn = 24, CircIn = 25, CircOut = 26, CircInOut = 27, CircOutIn = 28,
                     ElasticIn = 29, ElasticOut = 30, ElasticInOut = 31, ElasticOutIn = 32,
                     BackIn = 33, BackOut = 34, BackInOut = 35, BackOutIn = 36, BounceIn = 37,
                     BounceOut = 38, BounceInOut = 39, BounceOutIn = 40, Smooth = 41, Fade = 42,
                     Spring = 43)

  static constexpr int kTypeCount = 44;

  using easeCallback = float (*)(float t);

  // The curve of the type. A value outside the enumeration (bad data) logs an error and gives
  // the linear curve.
  static easeCallback TypeToFunction(Type type);
  // Fills the lookup table once; repeated calls return at once. TypeToFunction calls it itself, so
  // no setup call is needed before a lookup.
  static void Init();

  static float Linear(float t);
  static float QuadIn(float t);
  static float QuadOut(float t);
  static float QuadInOut(float t);
  static float QuadOutIn(float t);
  static float CubicIn(float t);
  static float CubicOut(float t);
  static float CubicInOut(float t);
  static float CubicOutIn(float t);
  static float QuartIn(float t);
  static float QuartOut(float t);
  static float QuartInOut(float t);
  static float QuartOutIn(float t);
  static float QuintIn(float t);
  static float QuintOut(float t);
  static float QuintInOut(float t);
  static float QuintOutIn(float t);
  static float SineIn(float t);
  static float SineOut(float t);
  static float SineInOut(float t);
  static float SineOutIn(float t);
  // Just inside its ends an Expo curve can stray a little outside 0..1, because only t = 0 and t =
  // 1 are matched exactly.
  static float ExpoIn(float t);
  static float ExpoOut(float t);
  static float ExpoInOut(float t);
  static float ExpoOutIn(float t);
  // The Circ curves need t within 0..1: beyond 1 the square root gets a negative argument and the
  // result is NaN.
  static float CircIn(float t);
  static float CircOut(float t);
  static float CircInOut(float t);
  static float CircOutIn(float t);

  // The period is a divisor and must not be zero. An amplitude below the curve's height, which is
  // 1 or 0.5 for each half of ElasticOutIn, is raised to that height, so smaller values make no
  // difference.
  static float ElasticIn(float t, float amplitude, float period);
  static float ElasticOut(float t, float amplitude, float period);
  static float ElasticInOut(float t, float amplitude, float period);
  static float ElasticOutIn(float t, float amplitude, float period);
  static float ElasticIn_Simple(float t);
  static float ElasticOut_Simple(float t);
  static float ElasticInOut_Simple(float t);
  static float ElasticOutIn_Simple(float t);
  // Rises from b by c while t runs from 0 to d.
  static float ElasticInHelper(float t, float b, float c, float d, float amplitude, float period);
  // Ignores b and d: t must already be progress in 0..1, and the curve starts from 0.
  static float ElasticOutHelper(float t, float b, float c, float d, float amplitude, float period);

  // s sets how far the curve overshoots; with s = 0 BackIn is just t cubed.
  static float BackIn(float t, float s);
  static float BackOut(float t, float s);
  static float BackInOut(float t, float s);
  static float BackOutIn(float t, float s);
  static float BackIn_Simple(float t);
  static float BackOut_Simple(float t);
  static float BackInOut_Simple(float t);
  static float BackOutIn_Simple(float t);

  // a scales the drops between bounces. With a = 0 BounceOut stays at its target after first
  // reaching it.
  static float BounceIn(float t, float a);
  static float BounceOut(float t, float a);
  static float BounceInOut(float t, float a);
  static float BounceOutIn(float t, float a);
  static float BounceIn_Simple(float t);
  static float BounceOut_Simple(float t);
  static float BounceInOut_Simple(float t);
  static float BounceOutIn_Simple(float t);
  // c is the height reached at t = 1. The drops depend on a alone and do not shrink with c.
  static float BounceOutHelper(float t, float c, float a);

  // Smooth, Fade and Spring accept any t and hold their end values outside 0..1.
  static float Smooth(float t);
  static float Fade(float t);
  // Climbs past 1 and settles back: at t = 0.6 it is already about 1.08.
  static float Spring(float t);

  // A decaying shake: 0 at t = 0 and t = 1.
  static float Punch(float amplitude, float t);

  // from * (1 - v) + to * v per component, v not clamped.
  static float Lerp(float from, float to, float v);
  // The overloads below run the scalar version on each component, so they extrapolate in the same
  // way.
  static engine::Vector2 Lerp(engine::Vector2 from, engine::Vector2 to, float v);
  static engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float v);
  static engine::Color Lerp(engine::Color from, engine::Color to, float v);
  static engine::Rect Lerp(engine::Rect from, engine::Rect to, float v);

 private:
  // The entries are null until Init has run, so reads go through TypeToFunction.
  static inline easeCallback typeToCallback[kTypeCount] = {};
  static inline bool initialized = false;
};

}  // namespace varnos
