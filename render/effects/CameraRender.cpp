/*
 * Blits the source into the extra texture when one is set, and in either case into the
 * destination.
 */
#include "render/effects/CameraRender.h"

#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"

namespace varnos {

void CameraRender::OnRenderImage(engine::RenderTexture* source,
                                 engine::RenderTexture* destination) {
  if (texture) engine::Graphics::Blit(source, texture);
  engine::Graphics::Blit(source, destination);
}

}  // namespace varnos
