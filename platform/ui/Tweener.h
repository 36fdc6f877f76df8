#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/EnumInfo.h"
#include "platform/base/Log.h"
#include "platform/objects/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace engine {

ENGINE_ENUM(TweenStyle, std::uint8_t, Once = 0, Loop = 1, PingPong = 2)
ENGINE_ENUM(TweenDirection, std::int8_t, Reverse = -1, Toggle = 0, Forward = 1)

// The base of the widget tweens: after `delay` it moves a factor from 0 to 1 over `duration`
// (once, repeating, or back and forth), eases it and hands it to the concrete tween. Easing is
// by `animationCurve`, or, with `useEaseCurve`, by the easing function `method` of the table the
// game registers with SetEasing (linear until one is registered). A once-style tween that
// reaches its end samples it as finished, disables itself and runs its finish list.
class Tweener : public Component {
  ENGINE_COMPONENT(Tweener, Component)
 public:
  using Easing = float (*)(std::int32_t method, float t);
  // The easing table behind `method`; nullptr goes back to linear.
  static void SetEasing(Easing easing);
  // The tween whose finish list is running, else nullptr.
  static Tweener* current() { return current_; }
  // The toolkit's default curve: an ease in and out from (0, 0) to (1, 1).
  static AnimationCurve DefaultCurve();

  std::int32_t method = 0;
  TweenStyle style = TweenStyle::Once;
  AnimationCurve animationCurve;
  bool useEaseCurve = true;
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;  // kept for templates; it has no effect
  std::int32_t tweenGroup = 0;
  std::vector<std::function<void()>> onFinished;
  // Also told when a once-style tween finishes: the method of that name on its components.
  Ref<GameObject> eventReceiver;
  std::string callWhenFinished;

  float tweenFactor() const { return factor_; }
  void SetTweenFactor(float f) { factor_ = Mathf::Clamp01(f); }
  float amountPerDelta() const;
  TweenDirection direction() const {
    return amountPerDelta_ < 0 ? TweenDirection::Reverse : TweenDirection::Forward;
  }

  // Eases the factor (clamped to 0..1) and applies it.
  void Sample(float factor, bool isFinished);
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle();
  // Back to the start of the current direction, to run again from its delay.
  void ResetToBeginning();
  // One step of `deltaTime` at time `now` (Update steps by the frame's time).
  void Step(float now, float deltaTime);

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // The begin operation: the group-0 tween of class T on `go` (added when there is none, with
  // the default curve), restarted forward over `duration`, once, with no finish receiver.
  // nullptr (logged) when none can be added.
  template <class T>
  static T* Begin(GameObject* go, float duration);

  void Reflect(Fields& f) override;
  void ReflectMethods(Methods& m) override;

 protected:
  // Applies the eased factor to the tweened property.
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  void Update() override;
  // For the concrete begins: apply the end at once when there is no time to tween.
  void FinishAtOnce();

 private:
  void Finish();
  static inline Easing easing_ = nullptr;
  static inline Tweener* current_ = nullptr;

  bool started_ = false;
  float startTime_ = 0;
  float amountPerDelta_ = 1;  // its sign is the direction
  float factor_ = 0;
};

template <class T>
T* Tweener::Begin(GameObject* go, float dur) {
  if (!go) return nullptr;
  T* comp = go->GetComponent<T>();
  if (comp && comp->tweenGroup != 0) {
    comp = nullptr;
    for (T* c : go->GetComponents<T>()) {
      if (c->tweenGroup == 0) {
        comp = c;
        break;
      }
    }
  }
  if (!comp) {
    comp = go->AddComponent<T>();
    if (!comp) {
      Log::Error("Unable to add " + std::string(T::StaticTypeName()) + " to " +
                 Widget::HierarchyPath(go));
      return nullptr;
    }
    comp->animationCurve = DefaultCurve();
  }
  comp->started_ = false;
  comp->duration = dur;
  comp->factor_ = 0;
  comp->amountPerDelta_ = 1;
  comp->style = TweenStyle::Once;
  comp->eventReceiver.reset();
  comp->callWhenFinished.clear();
  comp->SetEnabled(true);
  return comp;
}

}  // namespace engine
