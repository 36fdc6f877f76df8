#include "platform/ui/Slider.h"

#include "platform/ui/PointerInput.h"

namespace engine {

void Slider::OnPress(bool pressed) {
  if (pressed && isActiveAndEnabled()) SetValue(ValueAt(PointerInput::lastWorldPosition()));
}

void Slider::OnDrag(const Vector2&) {
  if (!isActiveAndEnabled()) return;
  // The point under the touch on the bar's plane: the last ray met with that plane.
  Widget* w = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
  if (!w) return;
  const Ray& ray = PointerInput::currentRay();
  Vector3 normal = w->transform()->forward();
  float denom = Vector3::Dot(ray.direction, normal);
  if (denom == 0) return;
  float t = Vector3::Dot(w->transform()->position() - ray.origin, normal) / denom;
  SetValue(ValueAt(ray.GetPoint(t)));
}

}  // namespace engine
