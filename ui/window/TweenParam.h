#pragma once

#include <cstdint>
#include <functional>

#include "core/curves/Ease.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/objects/AnimationCurve.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "ui/window/TweenType.h"

namespace varnos {

// The flat form of a tween's settings, without chains or custom animations: played forward,
// backward, or applied at once. A play that cannot animate (no target object, a duration of 0 or
// less, a custom type, a tween that cannot be added) reports at once, so that a runner waiting
// for it carries on.
class TweenParam {
 public:
  using Done = std::function<void()>;

  TweenType tweenType = TweenType::TweenPosition;
  engine::Ref<engine::GameObject> gameobject;
  // Empty: none (linear when `customCurve` is set).
  engine::AnimationCurve animationCurve;
  Ease::Type method = Ease::Type::Linear;
  float duration = 0.5f;
  bool customCurve = false;
  // Kept for templates; no tween reads them.
  std::int32_t iForm = 0;
  std::int32_t iTo = 0;
  float fForm = 0;
  float fTo = 1;
  engine::Vector3 vecForm{0, 0, 0};
  engine::Vector3 vecTo{1, 1, 1};
  engine::Color colorForm = engine::Color::white();
  engine::Color colorTo = engine::Color::white();

  void SetColorValue(const engine::Color& from, const engine::Color& to);
  void SetFloatValue(float from, float to);
  void SetVectorValue(const engine::Vector3& from, const engine::Vector3& to);

  void ForwardPlay(Done callback) { CurvePlay(std::move(callback), false, false); }
  void ReversePlay(Done callback) { CurvePlay(std::move(callback), true, false); }
  // The end value at once. The tween's finish list stays: a callback of an earlier play still
  // runs when that tween's time is up.
  void ImmediateToValue() { CurvePlay(nullptr, false, true); }
  void CurvePlay(Done callback, bool reverse, bool immediate);

  void Reflect(engine::Fields& f);
};

}  // namespace varnos
