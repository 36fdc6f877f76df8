#pragma once

#include <cstdint>
#include <string>

#include "platform/objects/Fields.h"

namespace engine {

class AnimationState;

// A call at a time of a clip: every component on the animated object that declares a method of
// that name (Component::ReflectMethods) runs it; the method reads the event through current().
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  std::int32_t intParameter = 0;
  // Set while the event is delivered.
  const AnimationState* animationState = nullptr;

  // The event being delivered, or nullptr outside a delivery.
  static const AnimationEvent* current();

  void Reflect(Fields& f) {
    f("time", time)("functionName", functionName)("stringParameter", stringParameter);
    f("floatParameter", floatParameter)("intParameter", intParameter);
  }

 private:
  friend class Animation;
  static const AnimationEvent*& Slot();
};

}  // namespace engine
