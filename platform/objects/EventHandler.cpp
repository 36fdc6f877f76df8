/*
 * Calls a component's method by its stored name, and supplies the operations through which the
 * field code reads, sets and copies a handler.
 */
#include "platform/objects/EventHandler.h"

#include "platform/base/Log.h"

namespace engine {

bool EventHandler::Invoke() const {
  Component* c = target.get();
  if (!c) {
    Log::Warning("Event handler '" + method + "': its target is gone");
    return false;
  }
  if (!c->InvokeMethod(method)) {
    Log::Error("Event handler: " + std::string(c->TypeName()) + " has no method '" + method + "'");
    return false;
  }
  return true;
}

const FieldOps FieldTraits<EventHandler>::ops = [] {
  FieldOps o;
  o.getRef = [](const void* p) -> Object* {
    return static_cast<const EventHandler*>(p)->target.get();
  };
  o.setRef = [](void* p, Object* obj) {
    auto* c = obj ? dynamic_cast<Component*>(obj) : nullptr;
    // Null clears the target, but an object that is not a component is refused and the old target
    // stays.
    if (obj && !c) return false;
    static_cast<EventHandler*>(p)->target = Ref<Component>(c);
    return true;
  };
  // Copies the method name only; CopyField sets the target through setRef, so that it can be
  // remapped.
  o.assign = [](void* dst, const void* src) {
    static_cast<EventHandler*>(dst)->method = static_cast<const EventHandler*>(src)->method;
  };
  return o;
}();

}  // namespace engine
