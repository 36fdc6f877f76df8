#pragma once

#include <functional>

#include "core/curves/Ease.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/objects/AnimationCurve.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Tweener.h"
#include "ui/window/TweenType.h"

namespace varnos {

// The toolkit-tween side shared by tween nodes and parameter sets: which stock tween a
// `TweenType` starts and how the node's values and easing reach it.
class UITweenStep {
 public:
  using Done = std::function<void()>;

  // A start or end value; each tween kind reads its own member.
  struct Value {
    engine::Vector3 vec;
    engine::Color color;
    float alpha = 0;
  };
  struct Settings {
    TweenType type = TweenType::TweenPosition;
    engine::GameObject* go = nullptr;
    float duration = 0;
    bool customCurve = false;
    const engine::AnimationCurve* curve = nullptr;
    Ease::Type method = Ease::Type::Linear;
    Value start;
    Value end;
  };

  // Position, scale, rotation, colour and alpha have a toolkit tween.
  static bool HasTween(TweenType type);
  // `Once(cb)` runs `cb` on its first call only; empty for an empty `cb`.
  static Done Once(Done callback);
  static void Report(const Done& callback) {
    if (callback) callback();
  }

  // The begin operation of the kind's tween on `go` toward `target`; nullptr when the kind has
  // no tween or the tween cannot be added.
  static engine::Tweener* Begin(TweenType type, engine::GameObject* go, float duration,
                                const Value& target);
  static void SetStart(engine::Tweener& tween, TweenType type, const Value& v);
  static void SetCurrent(engine::Tweener& tween, TweenType type, const Value& v);

  // Plays toward the end (or, reversed, from where the property is back to the start), with
  // `callback` as the tween's only finish callback. When no tween can run to its end, the
  // callback runs before this returns.
  static void Play(const Settings& s, bool reverse, const Done& callback);
  // Begins the tween toward `target` and puts the property there at once. Leaves the finish
  // list to the caller.
  static engine::Tweener* Jump(const Settings& s, const Value& target);
};

}  // namespace varnos
