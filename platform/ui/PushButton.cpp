#include "platform/ui/PushButton.h"

namespace engine {

void PushButton::SetIsEnabled(bool on) {
  if (on == enabledState_) return;
  enabledState_ = on;
  SetState(on ? ButtonState::Normal : ButtonState::Disabled, true);
}

void PushButton::OnClick() {
  // A click handled while another is running (a handler clicking) is not nested.
  if (current_ || !isEnabled()) return;
  struct Scope {
    explicit Scope(PushButton* b) { current_ = b; }
    ~Scope() { current_ = nullptr; }
  } scope(this);
  for (const EventHandler& h : onClick)
    if (h.valid()) h.Invoke();
  clicked();
}

void PushButton::Reflect(Fields& f) {
  ButtonColors::Reflect(f);
  f("onClick", onClick);
}

}  // namespace engine
