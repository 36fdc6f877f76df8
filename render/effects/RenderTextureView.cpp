/*
 * Exposes the camera reference through the component's reflected fields.
 */
#include "render/effects/RenderTextureView.h"

#include "platform/render/Camera.h"

namespace varnos {

void RenderTextureView::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("camera", camera);
}

}  // namespace varnos
