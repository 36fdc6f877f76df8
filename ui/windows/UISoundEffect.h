#pragma once

#include <cstdint>
#include <string>

#include "platform/base/EnumInfo.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"

namespace varnos {

// Sits on a control and plays its named UI sound once through the sound player when the control
// is clicked, hovered or left, pressed or released, or when the component is enabled or
// disabled, as its trigger says. The pointer triggers stay silent while the component or the
// control's button is disabled.
class UISoundEffect : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(UISoundEffect, engine::Component)

 public:
  ENGINE_NESTED_ENUM(Trigger, std::int32_t, OnClick = 0, OnMouseOver = 1, OnMouseOut = 2,
                     OnPress = 3, OnRelease = 4, Custom = 5, OnEnable = 6, OnDisable = 7)

  Trigger trigger = Trigger::OnClick;
  std::string clipName;

  bool isOver() const { return mIsOver; }
  bool canPlay() const;
  // Plays now, whatever the trigger.
  void Play();

  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnClick() override;
  void OnSelect(bool isSelected) override;

  void Reflect(engine::Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The last hover or press state seen.
  bool mIsOver = false;
};

}  // namespace varnos
