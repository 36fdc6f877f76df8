#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class Camera;
}

namespace varnos {

// Names the camera that renders into a texture shown elsewhere; it has no behaviour.
class RenderTextureView : public engine::Component {
  ENGINE_COMPONENT(RenderTextureView, engine::Component)

 public:
  engine::Ref<engine::Camera> camera;

  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
