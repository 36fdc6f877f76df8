/*
 * Moves a factor between 0 and 1 over time and hands the shaped value to the subclass through
 * OnUpdate. Update picks the clock, Step advances the factor according to the style, and Sample
 * applies the easing or the curve. Direction lives in the sign of amountPerDelta_, while the speed
 * is derived from the duration on each call.
 */
#include "platform/ui/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/Time.h"

namespace engine {

void Tweener::SetEasing(Easing easing) { easing_ = easing; }

AnimationCurve Tweener::DefaultCurve() {
  return AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)});
}

// Factor change per second: a duration of 0.5 gives 2, or -2 in reverse. The fixed 1000 avoids
// dividing by zero.
float Tweener::amountPerDelta() const {
  float sign = amountPerDelta_ < 0 ? -1.0f : 1.0f;
  if (duration <= 0) return 1000 * sign;
  return sign / duration;
}

void Tweener::Sample(float factor, bool isFinished) {
  // Only the input is clamped; an easing or curve may return values beyond 0 and 1, and these are
  // passed on.
  float t = Mathf::Clamp01(factor);
  float value = t;
  if (useEaseCurve) {
    if (easing_) value = easing_(method, t);
  } else if (animationCurve.length() > 0) {
    value = animationCurve.Evaluate(t);
  }
  OnUpdate(value, isFinished);
}

void Tweener::Play(bool forward) {
  amountPerDelta_ = forward ? 1.0f : -1.0f;
  SetEnabled(true);
}

void Tweener::Toggle() {
  // At factor 0 the only way to go is forward; anywhere else the tween turns round from where it
  // is.
  amountPerDelta_ = factor_ > 0 ? -amountPerDelta_ : 1.0f;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  // Makes the next Step set the start time again, so the delay is waited out once more.
  started_ = false;
  factor_ = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(factor_, false);
}

void Tweener::Update() {
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  float now = ignoreTimeScale ? Time::realtimeSinceStartup() : Time::time();
  Step(now, dt);
}

void Tweener::Step(float now, float dt) {
  if (!started_) {
    // The first step starts the clock; the factor starts moving after the delay.
    started_ = true;
    startTime_ = now + delay;
    dt = 0;
  }
  if (now < startTime_) return;
  // The step that ends the delay counts only the time after it.
  dt = std::min(dt, now - startTime_);
  factor_ += amountPerDelta() * dt;
  if (style == TweenStyle::Loop) {
    // Keeps the overshoot, so the loop does not lose time: 1.25 becomes 0.25.
    if (factor_ > 1) factor_ -= std::floor(factor_);
  } else if (style == TweenStyle::PingPong) {
    if (factor_ > 1) {
      // Reflects the overshoot at the end: 1.25 becomes 0.75, now running backwards.
      factor_ = 1 - (factor_ - std::floor(factor_));
      amountPerDelta_ = -amountPerDelta_;
    } else if (factor_ < 0) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      amountPerDelta_ = -amountPerDelta_;
    }
  }
  // Landing exactly on 1 does not finish yet unless the duration is 0; a later step has to pass
  // the end.
  if (style == TweenStyle::Once && (duration == 0 || factor_ > 1 || factor_ < 0)) {
    factor_ = Mathf::Clamp01(factor_);
    Sample(factor_, true);
    // Disabling comes before the callbacks, so that one which plays this tween again leaves it
    // enabled.
    SetEnabled(false);
    Finish();
  } else {
    Sample(factor_, false);
  }
}

void Tweener::Finish() {
  struct Scope {
    Tweener* before;
    explicit Scope(Tweener* t) : before(current_) { current_ = t; }
    ~Scope() { current_ = before; }
  } scope(this);
  // A copy: a callback may begin this tween again and change the list.
  auto callbacks = onFinished;
  for (auto& cb : callbacks)
    if (cb) cb();
  if (GameObject* go = eventReceiver.get(); go && !callWhenFinished.empty()) {
    bool found = false;
    // The search goes on after a match, so each component that has the method is called.
    for (Component* c : go->components())
      if (c->InvokeMethod(callWhenFinished)) found = true;
    if (!found)
      Log::Error("Tween finish: " + go->name() + " has no method '" + callWhenFinished + "'");
  }
}

void Tweener::FinishAtOnce() {
  // Samples the end state whatever the direction or delay, without going through Finish.
  Sample(1, true);
  SetEnabled(false);
}

void Tweener::ReflectMethods(Methods& m) {
  Component::ReflectMethods(m);
  m("PlayForward", [this] { PlayForward(); });
  m("PlayReverse", [this] { PlayReverse(); });
  m("Toggle", [this] { Toggle(); });
  m("ResetToBeginning", [this] { ResetToBeginning(); });
}

void Tweener::Reflect(Fields& f) {
  Component::Reflect(f);
  f("method", method)("style", style)("animationCurve", animationCurve);
  f("useEaseCurve", useEaseCurve)("ignoreTimeScale", ignoreTimeScale)("delay", delay);
  f("duration", duration)("steeperCurves", steeperCurves)("tweenGroup", tweenGroup);
  f("eventReceiver", eventReceiver)("callWhenFinished", callWhenFinished);
}

}  // namespace engine
