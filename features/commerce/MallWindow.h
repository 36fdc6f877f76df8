#pragma once

#include "ui/window/MyWindow.h"

namespace varnos {

// The mall's window: no behaviour of its own yet, and nothing opens it.
class MallWindow : public MyWindow {
  ENGINE_COMPONENT(MallWindow, MyWindow)
};

}  // namespace varnos
