#pragma once

#include <functional>

namespace varnos {

// The start of the NPC's sliding puzzle, as the map asks it of the opened window, with the
// result callback (true when the player won).
class INineGame {
 public:
  virtual ~INineGame() = default;
  virtual void OpenGame(std::function<void(bool)> callback) = 0;
};

}  // namespace varnos
