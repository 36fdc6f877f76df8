#pragma once

#include "platform/base/Color.h"
#include "platform/objects/Component.h"

namespace engine {

// A light's settings, as effects fade them.
class Light final : public Component {
  ENGINE_COMPONENT(Light, Component)

 public:
  float intensity = 1;
  float range = 10;
  Color color = Color::white();

  void Reflect(Fields& f) override {
    Component::Reflect(f);
    f("intensity", intensity)("range", range)("color", color);
  }
};

}  // namespace engine
