#include "ui/window/WidgetTweener.h"

namespace varnos {
namespace {

// The easing is a pure function, so one hook serves every runtime of the process.
[[maybe_unused]] const bool kEasingInstalled = [] {
  WidgetTweener::InstallEasing();
  return true;
}();

}  // namespace

float WidgetTweener::EaseByType(std::int32_t method, float t) {
  // Checked here rather than by Ease, which would log every frame of a bad tween.
  if (method < 0 || method >= Ease::kTypeCount) return t;
  return Ease::TypeToFunction(static_cast<Ease::Type>(method))(t);
}

void WidgetTweener::InstallEasing() { engine::Tweener::SetEasing(&EaseByType); }

Ease::Type WidgetTweener::EaseType(const engine::Tweener& tween) {
  return static_cast<Ease::Type>(tween.method);
}

void WidgetTweener::SetEaseType(engine::Tweener& tween, Ease::Type type) {
  tween.method = static_cast<std::int32_t>(type);
}

}  // namespace varnos
