/*
 * Maps a tween type to one of the toolkit's tweens and sets up its range, easing and finish
 * callback. Play begins the tween, picks curve or easing, sets the start value and then either
 * hands the callback to the tween or runs it at once. Jump uses the same begin and setters to
 * place a property without motion. The switches have to agree with HasTween: a type added to one
 * needs a case in the others.
 */
#include "ui/window/UITweenStep.h"

#include <memory>
#include <string>

#include "core/base/Debuger.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "ui/window/WidgetTweener.h"

namespace varnos {

bool UITweenStep::HasTween(TweenType type) {
  switch (type) {
    case TweenType::TweenPosition:
    case TweenType::TweenScale:
    case TweenType::TweenRotation:
    case TweenType::TweenColor:
    case TweenType::TweenAlpha:
      return true;
    default:
      return false;
  }
}

UITweenStep::Done UITweenStep::Once(Done callback) {
  // An empty callback stays empty instead of being wrapped, so callers can still test the result.
  if (!callback) return nullptr;
  // The flag is held by pointer because copying a std::function copies its captures; this way all
  // copies share one flag. It is set before the callback runs, so a call made from inside the
  // callback does nothing.
  return [fired = std::make_shared<bool>(false), cb = std::move(callback)] {
    if (*fired) return;
    *fired = true;
    cb();
  };
}

engine::Tweener* UITweenStep::Begin(TweenType type, engine::GameObject* go, float duration,
                                    const Value& target) {
  switch (type) {
    case TweenType::TweenPosition:
      return engine::TweenPosition::Begin(go, duration, target.vec);
    case TweenType::TweenScale:
      return engine::TweenScale::Begin(go, duration, target.vec);
    case TweenType::TweenRotation:
      return engine::TweenRotation::Begin(go, duration, target.vec);
    case TweenType::TweenColor:
      return engine::TweenColor::Begin(go, duration, target.color);
    case TweenType::TweenAlpha:
      return engine::TweenAlpha::Begin(go, duration, target.alpha);
    default:
      return nullptr;
  }
}

// The casts are unchecked: type must be the one the tween was begun with. This also holds for
// SetCurrent.
void UITweenStep::SetStart(engine::Tweener& tween, TweenType type, const Value& v) {
  switch (type) {
    case TweenType::TweenPosition:
      static_cast<engine::TweenPosition&>(tween).from = v.vec;
      break;
    case TweenType::TweenScale:
      static_cast<engine::TweenScale&>(tween).from = v.vec;
      break;
    case TweenType::TweenRotation:
      static_cast<engine::TweenRotation&>(tween).from = v.vec;
      break;
    case TweenType::TweenColor:
      static_cast<engine::TweenColor&>(tween).from = v.color;
      break;
    case TweenType::TweenAlpha:
      static_cast<engine::TweenAlpha&>(tween).from = v.alpha;
      break;
    default:
      break;
  }
}

void UITweenStep::SetCurrent(engine::Tweener& tween, TweenType type, const Value& v) {
  switch (type) {
    case TweenType::TweenPosition:
      static_cast<engine::TweenPosition&>(tween).SetValue(v.vec);
      break;
    case TweenType::TweenScale:
      static_cast<engine::TweenScale&>(tween).SetValue(v.vec);
      break;
    case TweenType::TweenRotation:
      static_cast<engine::TweenRotation&>(tween).SetValue(v.vec);
      break;
    case TweenType::TweenColor:
      static_cast<engine::TweenColor&>(tween).SetValue(v.color);
      break;
    case TweenType::TweenAlpha:
      static_cast<engine::TweenAlpha&>(tween).SetValue(v.alpha);
      break;
    default:
      break;
  }
}

void UITweenStep::Play(const Settings& s, bool reverse, const Done& callback) {
  if (!HasTween(s.type)) {
    Debuger::LogError("UI tween: no tween of type " + engine::EnumName(s.type));
    // Callers may be counting completions, so a play that cannot start still reports.
    Report(callback);
    return;
  }
  const Value& target = reverse ? s.start : s.end;
  engine::Tweener* tween = s.go ? Begin(s.type, s.go, s.duration, target) : nullptr;
  if (!tween) {
    Report(callback);
    return;
  }
  if (s.customCurve) {
    // The curve only counts with the easing type off.
    WidgetTweener::SetEaseType(*tween, Ease::Type::Linear);
    // The curve is copied, so the settings need not outlive this call; a null pointer leaves the
    // tween with an empty curve.
    tween->animationCurve = s.curve ? *s.curve : engine::AnimationCurve();
    tween->useEaseCurve = false;
  } else {
    if (static_cast<int>(s.method) < 0 || static_cast<int>(s.method) >= Ease::kTypeCount)
      Debuger::LogError("UI tween: easing " + std::to_string(static_cast<int>(s.method)) +
                        " is not an easing type; it runs linear");
    // A value out of range is stored as it is. WidgetTweener::EaseByType returns the time
    // unchanged for it, which gives the linear run.
    WidgetTweener::SetEaseType(*tween, s.method);
    tween->useEaseCurve = true;
  }
  // A reversed play keeps the start that the begin operation chose, so it does not leap to the end
  // value first.
  if (!reverse) SetStart(*tween, s.type, s.start);
  // Callbacks still on the tween from an earlier play are dropped here without being run.
  tween->onFinished.clear();
  if (s.duration <= 0 || !tween->enabled()) {
    // The begin has already applied the target and stopped the tween, whose finish list will
    // never run.
    SetCurrent(*tween, s.type, target);
    Report(callback);
    return;
  }
  if (callback) tween->onFinished.push_back(callback);
}

engine::Tweener* UITweenStep::Jump(const Settings& s, const Value& target) {
  if (!s.go || !HasTween(s.type)) return nullptr;
  engine::Tweener* tween = Begin(s.type, s.go, s.duration, target);
  if (!tween) return nullptr;
  // With start and target equal, a later tick of this tween has no distance to cover and cannot
  // move the property away again.
  SetStart(*tween, s.type, target);
  SetCurrent(*tween, s.type, target);
  return tween;
}

}  // namespace varnos
