#include "core/curves/ValueCurveInfo.h"

namespace varnos {

float ValueCurveInfo::Sample(float v) const {
  float e = useEaseCurve ? Ease::TypeToFunction(easeCurveType)(v) : animationCurve.Evaluate(v);
  return to * (1.0f - e) + from * e;
}

void ValueCurveInfo::Reflect(engine::Fields& f) {
  f("from", from);
  f("to", to);
  f("useEaseCurve", useEaseCurve);
  f("easeCurveType", easeCurveType);
  f("animationCurve", animationCurve);
}

}  // namespace varnos
