#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ref.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/SpriteCanvas.h"
#include "world/objects/TileAssembly.h"

namespace varnos {

// A buff object of layer 3 showing the effect its sprite names until it is taken or released.
// A taker would receive the buffs of buffId (a feature that places buff objects fills it).
class Buff : public TileAssembly {
 public:
  engine::Ref<ParticleCtrl> particleCtrl;
  engine::Ref<SpriteCanvas> spriteCanvas;
  std::vector<std::int32_t> buffId;

  void OnInit() override;
  void OnDestroy() override;
  // The effect goes back to its pool; the object stays.
  void UseBuff();
  bool use() const { return false; }
};

}  // namespace varnos
