/*
 * Folds elapsed seconds into a curve's length according to its wrap mode, and lists the fields of
 * the curve data for reflection.
 */
#include "core/curves/TimebasedCurveInfo.h"

#include <cmath>

namespace varnos {

float TimebasedCurveInfo::WrapSeconds(float seconds, float length, WrapMode mode) {
  // The sign is dropped, so -1.5 seconds in a loop of length 1 gives 0.5.
  seconds = std::fabs(seconds);
  switch (mode) {
    case WrapMode::Loop:
      // A period that is not a positive number (bad data) has nothing to wrap into.
      if (!(length > 0.0f) || !std::isfinite(seconds)) return 0.0f;
      return std::fmod(seconds, length);
    case WrapMode::PingPong: {
      if (!(length > 0.0f) || !std::isfinite(seconds)) return 0.0f;
      float a = std::fmod(seconds, length);
      double n = std::trunc(static_cast<double>(seconds) / length);
      // Odd passes run backwards: with length 1, 1.25 seconds is in pass 1 and gives 0.75, while
      // 2.25 is in pass 2 and gives 0.25.
      bool odd = std::fmod(n, 2.0) == 1.0;
      return odd ? length - a : a;
    }
    case WrapMode::Once:
    default:
      if (seconds < 0.0f) return 0.0f;
      return seconds > length ? length : seconds;
  }
}

void TimebasedCurveInfo::Reflect(engine::Fields& f) {
  f("wrapMode", wrapMode);
  f("length", length);
  f("useEaseCurve", useEaseCurve);
  f("easeCurveType", easeCurveType);
  f("animationCurve", animationCurve);
}

}  // namespace varnos
