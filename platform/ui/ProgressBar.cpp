/*
 * Keeps a value from 0 to 1 and shows it through the fill or draw region of the foreground widget,
 * with an optional thumb at the moving end. SetValue redraws before it notifies, and ValueAt goes
 * the other way, from a world point to a value.
 */
#include "platform/ui/ProgressBar.h"

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/ui/ImageWidget.h"

namespace engine {

void ProgressBar::SetValue(float v) {
  v = Mathf::Clamp01(v);
  // Steps count both ends: 5 steps make 4 intervals, so 0.6 becomes 2.4, rounds to 2 and gives
  // 0.5. With 0 or 1 the value stays continuous.
  if (numberOfSteps > 1) {
    float steps = static_cast<float>(numberOfSteps - 1);
    v = Mathf::Round(v * steps) / steps;
  }
  // Compared after rounding, so movement within one step neither redraws nor notifies.
  if (v == value_) return;
  value_ = v;
  ForceUpdate();
  Notify();
}

void ProgressBar::Notify() {
  struct Scope {
    ProgressBar* before;
    explicit Scope(ProgressBar* b) : before(current_) { current_ = b; }
    // Restores the outer bar when a handler changes another bar's value.
    ~Scope() { current_ = before; }
  } scope(this);
  for (const EventHandler& h : onChange)
    if (h.valid()) h.Invoke();
  changed();
}

float ProgressBar::alpha() const {
  if (Widget* w = foregroundWidget.get()) return w->alpha();
  if (Widget* w = backgroundWidget.get()) return w->alpha();
  return 1;
}

void ProgressBar::SetAlpha(float a) {
  if (Widget* w = foregroundWidget.get()) w->SetAlpha(a);
  if (Widget* w = backgroundWidget.get()) w->SetAlpha(a);
  if (Transform* t = thumb.get())
    if (auto* w = t->gameObject()->GetComponent<Widget>()) w->SetAlpha(a);
}

void ProgressBar::ForceUpdate() {
  Widget* fg = foregroundWidget.get();
  // Without a foreground the thumb is not placed either.
  if (!fg) return;
  float v = value_;
  auto* image = dynamic_cast<ImageWidget*>(fg);
  if (image && image->type() == ImageType::Filled) {
    image->SetFillDirection(isHorizontal() ? FillDirection::Horizontal : FillDirection::Vertical);
    image->SetInvert(isInverted());
    image->SetFillAmount(v);
  } else {
    switch (fillDirection) {
      case ProgressFill::LeftToRight:
        fg->SetDrawRegion({0, 0, v, 1});
        break;
      case ProgressFill::RightToLeft:
        fg->SetDrawRegion({1 - v, 0, 1, 1});
        break;
      case ProgressFill::BottomToTop:
        fg->SetDrawRegion({0, 0, 1, v});
        break;
      case ProgressFill::TopToBottom:
        fg->SetDrawRegion({0, 1 - v, 1, 1});
        break;
    }
  }
  if (Transform* t = thumb.get()) {
    auto c = fg->localCorners();
    // The thumb is measured from corner 0 towards corner 2, so an inverted bar at 0.25 has it at
    // 0.75.
    float f = isInverted() ? 1 - v : v;
    Vector3 p = isHorizontal()
                    ? Vector3(Mathf::LerpUnclamped(c[0].x, c[2].x, f), (c[0].y + c[2].y) * 0.5f, 0)
                    : Vector3((c[0].x + c[2].x) * 0.5f, Mathf::LerpUnclamped(c[0].y, c[2].y, f), 0);
    t->SetPosition(fg->transform()->TransformPoint(p));
  }
}

float ProgressBar::ValueAt(const Vector3& worldPoint) const {
  Widget* w = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
  if (!w) return value_;
  Vector3 local = w->transform()->InverseTransformPoint(worldPoint);
  auto c = w->localCorners();
  // A widget without extent gives 0 instead of dividing by zero, which an inverted bar returns as
  // 1. The result is not rounded to steps; SetValue does that.
  float f = isHorizontal() ? (c[2].x != c[0].x ? (local.x - c[0].x) / (c[2].x - c[0].x) : 0)
                           : (c[2].y != c[0].y ? (local.y - c[0].y) / (c[2].y - c[0].y) : 0);
  f = Mathf::Clamp01(f);
  return isInverted() ? 1 - f : f;
}

// Reflect exposes value_ directly, past SetValue, so the first draw is made here, without
// notifying.
void ProgressBar::Start() { ForceUpdate(); }

void ProgressBar::Reflect(Fields& f) {
  Component::Reflect(f);
  f("foregroundWidget", foregroundWidget)("backgroundWidget", backgroundWidget)("thumb", thumb);
  f("fillDirection", fillDirection)("numberOfSteps", numberOfSteps)("value", value_);
  f("onChange", onChange);
}

}  // namespace engine
