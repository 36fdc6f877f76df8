#pragma once

namespace engine {

// SDL2, opened at run time: a headless start maps neither SDL nor the window-system and sound
// libraries it brings. The SDL entry points the window, drawing, input and sound back ends call
// are defined here and forward to the library once Load found it; before that they do nothing
// and report failure.
class SdlLibrary {
 public:
  // Opens SDL2 the first time; false (logged) where it cannot be found or lacks an entry point.
  static bool Load();
  static bool loaded();
};

}  // namespace engine
