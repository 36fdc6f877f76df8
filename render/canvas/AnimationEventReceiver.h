#pragma once

#include <functional>

#include "platform/objects/Component.h"

namespace engine {
struct AnimationEvent;
}

namespace varnos {

// Sits beside an actor model's animation: the clips' events call AnimComplete at a clip's end
// and EventTrigger at its hit moment, by name; each hands the event on.
class AnimationEventReceiver : public engine::Component {
  ENGINE_COMPONENT(AnimationEventReceiver, engine::Component)

 public:
  std::function<void(const engine::AnimationEvent&)> complete;
  std::function<void(const engine::AnimationEvent&)> eventTrigger;

  void AnimComplete();
  void EventTrigger();

  void ReflectMethods(engine::Methods& m) override;
};

}  // namespace varnos
