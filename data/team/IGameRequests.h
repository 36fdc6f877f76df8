#pragma once

#include <cstdint>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// The game requests the data layer sends: the networking layer implements it over the game
// connection, and the runtime's network manager installs its sender as the current one when it
// is made; without one the requests are dropped, as they are without a connection. Main thread
// only.
class IGameRequests {
 public:
  virtual ~IGameRequests() = default;
  // "cLocalSave" with the current scene's save counter.
  virtual void SendLocalSave(std::int64_t id) = 0;
  // "cTaskShowNpc" with an NPC id.
  virtual void SendTaskShowNpc(std::int32_t npcId) = 0;
  // "cTeamOver", the tag alone.
  virtual void SendTeamOver() = 0;
  // "cQueryGameInfo", the tag alone; the answer arrives as the bus event GameInfo.
  virtual void SendQueryGameInfo() {}
  // "cGameEvent" with a game-event id; the answer finishes the event.
  virtual void SendGameEvent(std::int32_t /*eventId*/) {}

  // The current runtime's one, or nullptr.
  static IGameRequests* current() {
    IGameRequests* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IGameRequests* sender) { current_ = sender; }

 private:
  static inline engine::PerRuntime<IGameRequests*> current_;
};

}  // namespace varnos
