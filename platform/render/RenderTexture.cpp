/*
 * Passes the static calls on to the current runtime's render system, which owns the temporary
 * textures and counts them.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth,
                                           RenderTextureFormat format) {
  return RenderSystem::Get().TakeTemporary(width, height, depth, format);
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  // Returns before Get, so releasing nullptr neither logs an error nor makes a render system.
  if (!texture) return;
  RenderSystem::Get().ReleaseTemporary(texture);
}

int RenderTexture::temporaryCount() { return RenderSystem::Get().temporaryCount(); }

}  // namespace engine
