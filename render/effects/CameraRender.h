#pragma once

#include "platform/objects/Component.h"
#include "platform/render/ImageEffect.h"

namespace engine {
class RenderTexture;
}

namespace varnos {

// On a camera: copies the camera's image into a render texture while passing it on unchanged.
class CameraRender : public engine::Component, public engine::ImageEffect {
  ENGINE_COMPONENT(CameraRender, engine::Component)

 public:
  // Made at run time by its user (render textures are not template assets).
  engine::RenderTexture* texture = nullptr;

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace varnos
