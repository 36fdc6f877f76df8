#pragma once

#include "features/quests/GloryWarEndWindow.h"

namespace varnos {

// The glory war won.
class GloryWarWinWindow : public GloryWarEndWindow {
  ENGINE_COMPONENT(GloryWarWinWindow, GloryWarEndWindow)
};

}  // namespace varnos
