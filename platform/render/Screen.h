#pragma once

namespace engine {

// The size of the runtime's screen in pixels (the window, or the headless default 1280 x 720).
class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace engine
