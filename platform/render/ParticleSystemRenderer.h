#pragma once

#include "platform/render/Renderer.h"

namespace engine {

// Draws a particle system's particles; culled by the box the system's particles may fill.
class ParticleSystemRenderer final : public Renderer {
  ENGINE_COMPONENT(ParticleSystemRenderer, Renderer)

 public:
  Bounds localBounds() const override { return Bounds(Vector3(), size_); }
  void SetBoundsSize(const Vector3& s) { size_ = s; }
  void Reflect(Fields& f) override {
    Renderer::Reflect(f);
    f("boundsSize", size_);
  }

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
