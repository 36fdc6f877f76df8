#pragma once

#include <cstdint>

#include "actors/Actor.h"

namespace varnos {

// A partner of the player's team standing on the map as an actor of its own, over the team's
// record of its partner row.
class Partner : public Actor {
 public:
  // The partner row id.
  std::int32_t partnerID = 0;

 protected:
  void OnCreateByRelevanceID(std::int32_t configID) override;
};

}  // namespace varnos
