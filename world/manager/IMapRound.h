#pragma once

#include <cstdint>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// What the map and its world state ask of the round controller of the loaded map: the number of
// the current round (map events count their events by it) and whether the player may act now
// (the current-scene save records whose side held the turn). The round controller installs
// itself as the current one while its map runs; without one the round is 0 and the player's side
// holds the turn. Main thread only.
class IMapRound {
 public:
  virtual ~IMapRound() = default;
  virtual std::int32_t nowRound() const = 0;
  virtual bool IsPlayerOperation() const = 0;
  // The rounds the player's camp and the other camps have begun on this map, as "cPortal"
  // reports them to the server.
  virtual std::int32_t myround() const { return 0; }
  virtual std::int32_t otherround() const { return 0; }

  static IMapRound* current() {
    IMapRound* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IMapRound* round) { current_ = round; }

  static std::int32_t CurrentRound() {
    IMapRound* round = current();
    return round ? round->nowRound() : 0;
  }
  static bool PlayerOperation() {
    IMapRound* round = current();
    return round ? round->IsPlayerOperation() : true;
  }

 private:
  static inline engine::PerRuntime<IMapRound*> current_;
};

}  // namespace varnos
