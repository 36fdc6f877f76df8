#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/objects/EventHandler.h"
#include "platform/ui/Widget.h"

namespace engine {

ENGINE_ENUM(ProgressFill, std::uint8_t, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2,
            TopToBottom = 3)

// A bar showing a value from 0 to 1: the foreground widget is drawn up to the value (a filled
// image by its fill amount, any other widget by its draw region) and the thumb sits at its
// end. With `numberOfSteps` above 1 the value snaps to that many steps.
class ProgressBar : public Component {
  ENGINE_COMPONENT(ProgressBar, Component)
 public:
  static ProgressBar* current() { return current_; }

  Ref<Widget> foregroundWidget;
  Ref<Widget> backgroundWidget;
  Ref<Transform> thumb;
  ProgressFill fillDirection = ProgressFill::LeftToRight;
  std::int32_t numberOfSteps = 0;
  std::vector<EventHandler> onChange;
  Action<> changed;

  float value() const { return value_; }
  void SetValue(float v);
  float alpha() const;
  void SetAlpha(float a);
  bool isHorizontal() const {
    return fillDirection == ProgressFill::LeftToRight || fillDirection == ProgressFill::RightToLeft;
  }
  bool isInverted() const {
    return fillDirection == ProgressFill::RightToLeft || fillDirection == ProgressFill::TopToBottom;
  }
  // Redraws the foreground and thumb for the current value.
  virtual void ForceUpdate();
  // The value a point (world space) on the bar stands for.
  float ValueAt(const Vector3& worldPoint) const;

  void Reflect(Fields& f) override;

 protected:
  void Start() override;
  void Notify();
  float value_ = 1;

 private:
  static inline ProgressBar* current_ = nullptr;
};

}  // namespace engine
