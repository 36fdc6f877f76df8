#pragma once

#include <vector>

#include "platform/base/Delegate.h"
#include "platform/objects/EventHandler.h"
#include "platform/ui/ButtonColors.h"

namespace engine {

// A clickable control: a click runs the template's handlers (methods by name) and then the
// code's callbacks, while the button is enabled. A disabled button shows the disabled colour.
class PushButton : public ButtonColors {
  ENGINE_COMPONENT(PushButton, ButtonColors)
 public:
  // The button whose click is being handled, else nullptr.
  static PushButton* current() { return current_; }

  std::vector<EventHandler> onClick;
  Action<> clicked;

  bool isEnabled() const override { return ButtonColors::isEnabled() && enabledState_; }
  void SetIsEnabled(bool on);

  void OnClick() override;
  void Reflect(Fields& f) override;

 private:
  static inline PushButton* current_ = nullptr;
  bool enabledState_ = true;
};

}  // namespace engine
