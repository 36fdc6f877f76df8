#pragma once

#include <cstdint>

#include "world/objects/TileAssembly.h"

namespace varnos {

// A poisoned piece of ground that lights the surface tile of its cell. No SceneObjType names
// it: a feature places it and decides when it goes.
class PoisonFloor : public TileAssembly {
 public:
  std::int32_t hp = 0;

  void OnInit() override;
  // Clears its tile and destroys itself.
  void Disappear();
};

}  // namespace varnos
