/*
 * Forwards a blit unchanged to the back end of the current RenderSystem.
 */
#include "platform/render/Graphics.h"

#include "platform/render/RenderSystem.h"

namespace engine {

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
  RenderSystem::Get().backend().Blit(source, destination, material);
}

}  // namespace engine
