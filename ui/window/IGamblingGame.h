#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace varnos {

// The start of the NPC's take-away game, as the map asks it of the opened window: the names of
// the two sides, the starting count, the most that may be taken in one move, and the result
// callback (true when the player won).
class IGamblingGame {
 public:
  virtual ~IGamblingGame() = default;
  virtual void OnOpenGame(const std::string& myName, const std::string& npcName, std::int32_t sum,
                          std::int32_t perMax, std::function<void(bool)> callback) = 0;
};

}  // namespace varnos
