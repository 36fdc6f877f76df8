#include "ui/widgets/ButtonWidget.h"

#include "data/team/GameUtils.h"

namespace varnos {

void ButtonWidget::SetGrey(bool needGrey) {
  if (isGray == needGrey) return;
  const engine::Color black = engine::Color::black();
  if (needGrey) {
    isGray = true;
    if (!isInitialised()) Init();
    tempColor = defaultColor();
    tempHoverColor = hover;
    tempPressedColor = pressed;
    tempDisableColor = disabledColor;
    // The subtree first: the toolkit tints the target widget at once, so a widget that saved
    // its colour after the button's black would come back black.
    GameUtils::SetGrey(transform(), true);
    hover = black;
    pressed = black;
    disabledColor = black;
    SetDefaultColor(black);
  } else {
    isGray = false;
    hover = tempHoverColor;
    pressed = tempPressedColor;
    disabledColor = tempDisableColor;
    GameUtils::SetGrey(transform(), false);
    SetDefaultColor(tempColor);
  }
}

void ButtonWidget::Reflect(engine::Fields& f) {
  f("tempColor", tempColor)("tempHoverColor", tempHoverColor)("tempPressedColor", tempPressedColor);
  f("tempDisableColor", tempDisableColor)("isGray", isGray);
  PushButton::Reflect(f);
}

}  // namespace varnos
