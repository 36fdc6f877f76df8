/*
 * Copies a flat set of tween fields into UITweenStep settings and then either jumps to the end
 * values or plays between the two ends. The forward, reverse and immediate entry points all meet
 * in CurvePlay.
 */
#include "ui/window/TweenParam.h"

#include "ui/window/UITweenStep.h"

namespace varnos {

void TweenParam::SetColorValue(const engine::Color& from, const engine::Color& to) {
  colorForm = from;
  colorTo = to;
}

void TweenParam::SetFloatValue(float from, float to) {
  fForm = from;
  fTo = to;
}

void TweenParam::SetVectorValue(const engine::Vector3& from, const engine::Vector3& to) {
  vecForm = from;
  vecTo = to;
}

void TweenParam::CurvePlay(Done callback, bool reverse, bool immediate) {
  UITweenStep::Settings s;
  s.type = tweenType;
  s.go = gameobject.get();
  s.duration = duration;
  s.customCurve = customCurve;
  s.curve = &animationCurve;
  s.method = method;
  s.start = {vecForm, colorForm, fForm};
  s.end = {vecTo, colorTo, fTo};
  // The jump takes the end values whatever `reverse` says, and the callback is not called.
  if (immediate) {
    UITweenStep::Jump(s, s.end);
    return;
  }
  // Reports here, before any tween is begun, so a waiting caller is released when there is nothing
  // to animate.
  if (!s.go || !UITweenStep::HasTween(tweenType)) {
    UITweenStep::Report(callback);
    return;
  }
  UITweenStep::Play(s, reverse, UITweenStep::Once(std::move(callback)));
}

void TweenParam::Reflect(engine::Fields& f) {
  f("tweenType", tweenType)("gameobject", gameobject)("animationCurve", animationCurve);
  f("method", method)("duration", duration)("customCurve", customCurve);
  f("iForm", iForm)("iTo", iTo)("fForm", fForm)("fTo", fTo);
  f("vecForm", vecForm)("vecTo", vecTo)("colorForm", colorForm)("colorTo", colorTo);
}

}  // namespace varnos
