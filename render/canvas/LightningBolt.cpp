/*
 * Passes the canvas order to the bolt renderer found on waking; an object without one ignores the
 * order.
 */
#include "render/canvas/LightningBolt.h"

#include "platform/objects/GameObject.h"

namespace varnos {

void LightningBolt::Awake() {
  CanvasBase::Awake();
  lightningBolt = gameObject()->GetComponent<engine::LightningBoltRenderer>();
}

void LightningBolt::RenderOrder(std::int32_t order) {
  if (engine::LightningBoltRenderer* bolt = lightningBolt.get()) bolt->SetSortingOrder(order);
}

}  // namespace varnos
