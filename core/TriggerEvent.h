#pragma once

#include <functional>

#include "platform/objects/Component.h"
#include "platform/physics/TriggerListener.h"

namespace engine {
class Collider;
}

namespace varnos {

// Hands its object's trigger reports to whichever of its three handlers is set: another
// collider entering, staying in or leaving the object's trigger volume. Nothing else.
class TriggerEvent : public engine::Component, public engine::TriggerListener {
  ENGINE_COMPONENT(TriggerEvent, engine::Component)

 public:
  using Handler = std::function<void(engine::Collider* other)>;
  Handler onTriggerEnter;
  Handler onTriggerStay;
  Handler onTriggerExit;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace varnos
