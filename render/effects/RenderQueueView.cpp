/*
 * Takes a snapshot of material render queues on request.
 */
#include "render/effects/RenderQueueView.h"

#include "platform/objects/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace varnos {

void RenderQueueView::ResetRenderQueue() {
  // Cleared first, so a repeated call replaces the list; queues changed later show only after
  // another call.
  renderQueues.clear();
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    RenderQueueItem item;
    item.renderer = engine::Ref<engine::Renderer>(r);
    for (const auto& m : r->sharedMaterials())
      item.rendermats.push_back({m, m ? m->renderQueue() : -1});
    renderQueues.push_back(std::move(item));
  }
}

}  // namespace varnos
