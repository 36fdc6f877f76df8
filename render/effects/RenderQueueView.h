#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace varnos {

// One material of a renderer and its render queue.
struct RenderMat {
  std::shared_ptr<engine::Material> mat;
  // -1 for an empty material slot.
  std::int32_t renderqueue = -1;
};

// A renderer and its materials in slot order.
struct RenderQueueItem {
  engine::Ref<engine::Renderer> renderer;
  std::vector<RenderMat> rendermats;
};

// For inspection: the render queues of every material under its object.
class RenderQueueView : public engine::Component {
  ENGINE_COMPONENT(RenderQueueView, engine::Component)

 public:
  std::vector<RenderQueueItem> renderQueues;

  // Every renderer of the object and below it, switched-off ones included.
  void ResetRenderQueue();
};

}  // namespace varnos
