#pragma once

#include <cmath>

#include "platform/render/Renderer.h"

namespace engine {

// Draws a jagged bolt between two points of its object's space: the path is split into
// `generations` halvings, each midpoint pushed aside by up to `chaos` times its segment's length.
// State only, like every renderer: a drawing back end reads it.
class LightningBoltRenderer final : public Renderer {
  ENGINE_COMPONENT(LightningBoltRenderer, Renderer)

 public:
  Vector3 startPosition;
  Vector3 endPosition{0, 1, 0};
  int generations = 5;
  float chaos = 0.15f;

  Bounds localBounds() const override {
    Vector3 centre = (startPosition + endPosition) * 0.5f;
    Vector3 size = endPosition - startPosition;
    return Bounds(centre, Vector3(std::abs(size.x), std::abs(size.y), std::abs(size.z)));
  }
  void Reflect(Fields& f) override {
    Renderer::Reflect(f);
    f("startPosition", startPosition)("endPosition", endPosition)("generations", generations);
    f("chaos", chaos);
  }
};

}  // namespace engine
