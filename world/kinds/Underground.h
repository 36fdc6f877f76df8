#pragma once

#include "world/objects/TileAssembly.h"

namespace varnos {

// A piece of layer 0. Its exit sinks and clears its tile but leaves it registered on the map.
class Underground : public TileAssembly {
 public:
  void Explode(float delay, AreaCloseType type, Complete complete) override;
  // Sinks at once, then destroys itself.
  void FallOff();
};

}  // namespace varnos
