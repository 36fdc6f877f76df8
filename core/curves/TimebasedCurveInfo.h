#pragma once

#include <cstdint>

#include "core/curves/Ease.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/AnimationCurve.h"
#include "platform/objects/Fields.h"

namespace varnos {

// Curve data: how long a curve lasts, how it wraps and what shapes it. Loaded curve assets are
// shared and read only; plain ones made for an easing type are pooled by the tween scheduler.
class TimebasedCurveInfo {
 public:
  ENGINE_NESTED_ENUM(WrapMode, std::int32_t, Once = 0, Loop = 1, PingPong = 2)

  WrapMode wrapMode = WrapMode::Once;
  float length = 1.0f;
  bool useEaseCurve = true;
  Ease::Type easeCurveType = Ease::Type::Linear;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Maps played time into one period of the given length.
  static float WrapSeconds(float seconds, float length, WrapMode mode);

  void Reflect(engine::Fields& f);
};

}  // namespace varnos
