#pragma once

#include "features/quests/GloryWarEndWindow.h"

namespace varnos {

// The glory war lost, however it was lost.
class GloryWarFailWindow : public GloryWarEndWindow {
  ENGINE_COMPONENT(GloryWarFailWindow, GloryWarEndWindow)
};

}  // namespace varnos
