#pragma once

#include "ui/window/MyWindow.h"

namespace varnos {

// The result of a glory war, won or lost (the texts are the template's): the close button
// tells the server the player has seen it; the window stays until the map change closes it.
// Plays no sound.
class GloryWarEndWindow : public MyWindow {
  ENGINE_COMPONENT(GloryWarEndWindow, MyWindow)

 public:
  void OnClickClose();
  void ReflectMethods(engine::Methods& m) override;
};

}  // namespace varnos
