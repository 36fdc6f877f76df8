#pragma once

#include "world/objects/TileAssembly.h"

namespace varnos {

// Gravel: ignores spreading floors; a knock takes it away.
class Gravel : public TileAssembly {
 public:
  void OnInit() override {}
  void OnDissolve(SceneObj* /*obj*/) override {}

  bool HasDissolve() const { return false; }
  // Destroys itself.
  bool Knock();
  void ToDissolve() {}
};

}  // namespace varnos
