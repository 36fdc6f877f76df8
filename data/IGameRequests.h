#pragma once

#include <cstdint>

namespace varnos {

// The game requests the data layer sends: the networking layer implements it over the game
// connection and installs itself as the current sender; without one the requests are dropped,
// as they are without a connection. Main thread only.
class IGameRequests {
 public:
  virtual ~IGameRequests() = default;
  // "cLocalSave" with the current scene's save counter.
  virtual void SendLocalSave(std::int64_t id) = 0;
  // "cTaskShowNpc" with an NPC id.
  virtual void SendTaskShowNpc(std::int32_t npcId) = 0;
  // "cTeamOver", the tag alone.
  virtual void SendTeamOver() = 0;

  static IGameRequests* current() { return current_; }
  static void SetCurrent(IGameRequests* sender) { current_ = sender; }

 private:
  static inline IGameRequests* current_ = nullptr;
};

}  // namespace varnos
