#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

ENGINE_ENUM(ButtonState, std::uint8_t, Normal = 0, Hover = 1, Pressed = 2, Disabled = 3)

// Tints a widget (the one on `tweenTarget`, by default its own object) by the pointer's state:
// its own colour when normal, and the hover, pressed and disabled colours, faded over
// `duration` seconds. The normal colour is read from the widget when the colours are first
// initialised.
class ButtonColors : public Component, public PointerHandler {
  ENGINE_COMPONENT(ButtonColors, Component)
 public:
  Ref<GameObject> tweenTarget;
  Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
  Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  float duration = 0.2f;

  bool isInitialised() const { return initialised_; }
  // Reads the normal colour from the target widget (done at the first use).
  void Init();
  const Color& defaultColor();
  void SetDefaultColor(const Color& c);
  ButtonState state() const { return state_; }
  void SetState(ButtonState s, bool instant);
  // Whether the control takes input.
  virtual bool isEnabled() const { return isActiveAndEnabled(); }

  void OnHover(bool over) override;
  void OnPress(bool down) override;
  void OnSelect(bool selected) override;
  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  Color ColorOf(ButtonState s) const;

 private:
  void Apply(bool instant);
  bool initialised_ = false;
  bool hovered_ = false;
  ButtonState state_ = ButtonState::Normal;
  Color default_ = Color::white();
};

}  // namespace engine
