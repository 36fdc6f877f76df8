#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/PerRuntime.h"

namespace engine {

// The current runtime's one instance of a component class (the root object, a loader): a weak
// handle kept in the runtime, so a new runtime starts without one. Reads nullptr when there is
// no runtime, no instance, or the instance is destroyed.
template <class T>
class RuntimeInstance {
 public:
  T* get() const {
    Ref<T>* ref = ref_.find();
    return ref ? ref->get() : nullptr;
  }
  RuntimeInstance& operator=(Ref<T> instance) {
    ref_.get() = std::move(instance);
    return *this;
  }
  void reset() {
    if (Ref<T>* ref = ref_.find()) ref->reset();
  }

 private:
  PerRuntime<Ref<T>> ref_;
};

}  // namespace engine
