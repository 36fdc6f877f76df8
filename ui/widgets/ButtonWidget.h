#pragma once

#include "data/team/IGreyWidget.h"
#include "platform/base/Color.h"
#include "platform/ui/PushButton.h"

namespace varnos {

// The toolkit's button with a reversible grey look: its four state colours go black, and every
// active widget on its object and below it turns grey with it.
class ButtonWidget : public engine::PushButton, public IGreyWidget {
  ENGINE_COMPONENT(ButtonWidget, engine::PushButton)
 public:
  engine::Color tempColor{0, 0, 0, 0};
  engine::Color tempHoverColor{0, 0, 0, 0};
  engine::Color tempPressedColor{0, 0, 0, 0};
  engine::Color tempDisableColor{0, 0, 0, 0};
  bool isGray = false;

  void SetGrey(bool needGrey) override;
  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
