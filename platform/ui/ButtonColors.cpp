/*
 * Turns pointer events into one of four states and paints the target widget in that state's
 * colour, at once or through a TweenColor fade. The event handlers go through SetState, which
 * reads the normal colour first if need be and then calls Apply. That reading must come before any
 * tint, or a tinted colour would be taken for the normal one.
 */
#include "platform/ui/ButtonColors.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/Widget.h"

namespace engine {

void ButtonColors::Awake() {
  if (!initialised_) Init();
}

void ButtonColors::Init() {
  initialised_ = true;
  if (!tweenTarget) tweenTarget = Ref<GameObject>(gameObject());
  if (auto* w = tweenTarget->GetComponent<Widget>()) default_ = w->color();
}

const Color& ButtonColors::defaultColor() {
  if (!initialised_) Init();
  return default_;
}

void ButtonColors::SetDefaultColor(const Color& c) {
  if (!initialised_) Init();
  default_ = c;
  // In another state the new colour waits until the control returns to normal.
  if (state_ == ButtonState::Normal) Apply(true);
}

Color ButtonColors::ColorOf(ButtonState s) const {
  switch (s) {
    case ButtonState::Hover:
      return hover;
    case ButtonState::Pressed:
      return pressed;
    case ButtonState::Disabled:
      return disabledColor;
    default:
      return default_;
  }
}

void ButtonColors::SetState(ButtonState s, bool instant) {
  if (!initialised_) Init();
  // An instant request goes through even for the same state, so it can cut a running fade short.
  if (s == state_ && !instant) return;
  state_ = s;
  Apply(instant);
}

void ButtonColors::Apply(bool instant) {
  GameObject* target = tweenTarget.get();
  if (!target) return;
  Color c = ColorOf(state_);
  if (instant || duration <= 0) {
    // A fade still running would write over the colour set below.
    if (auto* tc = target->GetComponent<TweenColor>()) tc->SetEnabled(false);
    if (auto* w = target->GetComponent<Widget>()) w->SetColor(c);
  } else {
    TweenColor::Begin(target, duration, c);
  }
}

void ButtonColors::OnHover(bool over) {
  // Recorded before the enabled check, so that a later release knows whether to return to hover or
  // normal.
  hovered_ = over;
  if (!isEnabled()) return;
  SetState(over ? ButtonState::Hover : ButtonState::Normal, false);
}

void ButtonColors::OnPress(bool down) {
  if (!isEnabled()) return;
  SetState(down       ? ButtonState::Pressed
           : hovered_ ? ButtonState::Hover
                      : ButtonState::Normal,
           false);
}

void ButtonColors::OnSelect(bool selected) {
  if (!isEnabled() || selected) return;
  SetState(ButtonState::Normal, false);
}

void ButtonColors::OnEnable() {
  if (initialised_) SetState(isEnabled() ? ButtonState::Normal : ButtonState::Disabled, true);
}

void ButtonColors::OnDisable() {
  if (initialised_ && tweenTarget) {
    if (auto* tc = tweenTarget->GetComponent<TweenColor>()) tc->SetEnabled(false);
    // The widget gets its normal colour back, so no tint outlasts the component.
    if (auto* w = tweenTarget->GetComponent<Widget>()) w->SetColor(default_);
  }
  state_ = ButtonState::Normal;
  hovered_ = false;
}

void ButtonColors::Reflect(Fields& f) {
  Component::Reflect(f);
  f("tweenTarget", tweenTarget)("hover", hover)("pressed", pressed);
  f("disabledColor", disabledColor)("duration", duration);
}

}  // namespace engine
