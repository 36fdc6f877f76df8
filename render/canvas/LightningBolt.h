#pragma once

#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/render/LightningBoltRenderer.h"
#include "render/canvas/CanvasBase.h"

namespace varnos {

// A lightning bolt drawn on the map: the canvas gives the bolt renderer of its object the
// map's draw order.
class LightningBolt : public CanvasBase {
  ENGINE_COMPONENT(LightningBolt, CanvasBase)
 public:
  engine::Ref<engine::LightningBoltRenderer> lightningBolt;

  void RenderOrder(std::int32_t order) override;

 protected:
  void Awake() override;
};

}  // namespace varnos
