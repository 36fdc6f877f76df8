#pragma once

#include <string>

#include "platform/objects/Component.h"

namespace engine {

// A serialized call of a component's method by name (button and event handlers in templates).
struct EventHandler {
  Ref<Component> target;
  std::string method;

  // False (logged) when the target is gone or has no such method.
  bool Invoke() const;
  bool valid() const { return target && !method.empty(); }
};

template <>
struct FieldTraits<EventHandler> {
  static const FieldOps ops;
  static FieldRef Make(EventHandler& v) { return {FieldKind::Handler, &v, &ops}; }
};

}  // namespace engine
