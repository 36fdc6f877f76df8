#pragma once

#include <cstdint>

#include "data/team/IGameRequests.h"

namespace varnos {

class NetworkManager;

// The data layer's requests over the game connection: each is built as its request class and
// sent through the network manager, which drops it while there is no connection. The runtime's
// network manager installs its own as the current IGameRequests when it is made.
class GameRequests : public IGameRequests {
 public:
  explicit GameRequests(NetworkManager& network) : network_(network) {}

  void SendLocalSave(std::int64_t id) override;
  void SendTaskShowNpc(std::int32_t npcId) override;
  void SendTeamOver() override;
  void SendQueryGameInfo() override;
  void SendGameEvent(std::int32_t eventId) override;

 private:
  NetworkManager& network_;
};

}  // namespace varnos
