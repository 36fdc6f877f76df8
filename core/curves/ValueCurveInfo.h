#pragma once

#include "core/curves/Ease.h"
#include "platform/objects/AnimationCurve.h"
#include "platform/objects/Fields.h"

namespace varnos {

// A from/to pair with its own easing, kept in window templates. Sample(v) is `to` at eased 0 and
// `from` at eased 1: templates store the pair in that sense.
class ValueCurveInfo {
 public:
  ValueCurveInfo() = default;
  ValueCurveInfo(float fromValue, float toValue, Ease::Type type)
      : from(fromValue), to(toValue), useEaseCurve(true), easeCurveType(type) {}
  ValueCurveInfo(float fromValue, float toValue, engine::AnimationCurve curve)
      : from(fromValue), to(toValue), useEaseCurve(false), animationCurve(std::move(curve)) {}

  float from = 0.0f;
  float to = 0.0f;
  bool useEaseCurve = true;
  Ease::Type easeCurveType = Ease::Type::Linear;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Not clamped: overshooting curves overshoot.
  float Sample(float v) const;

  void Reflect(engine::Fields& f);
};

}  // namespace varnos
