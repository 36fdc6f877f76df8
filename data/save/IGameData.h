#pragma once

namespace varnos {

// A manager that holds the player's state for one game connection: made and registered by the
// data-manager registry at each login, cleared before a reconnection.
class IGameData {
 public:
  virtual ~IGameData() = default;
  // Runs once right after the manager is created and registered.
  virtual void Init() = 0;
  // Empties the manager's per-connection state before the registry forgets it.
  virtual void Clear() = 0;
};

}  // namespace varnos
