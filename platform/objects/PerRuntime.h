#pragma once

#include <concepts>
#include <utility>

#include "platform/base/Services.h"
#include "platform/objects/Runtime.h"

namespace engine {

// A value that lives in the current runtime rather than in the process: a static PerRuntime<T>
// names a service slot of its own, and every runtime gets a fresh T there on first use, ended
// with the runtime. For statics that belong to the world (an instance handle, a hook, a table).
template <class T>
class PerRuntime {
 public:
  PerRuntime() : key_(Services::NewKey()) {}
  PerRuntime(const PerRuntime&) = delete;
  PerRuntime& operator=(const PerRuntime&) = delete;

  // The current runtime's value, made on first use; a logic error when there is no runtime.
  T& get() const { return Runtime::Require().services().Get<T>(key_); }
  // The current runtime's value, or nullptr when there is no runtime or it was never made.
  T* find() const {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->services().Find<T>(key_) : nullptr;
  }

  // Sets the current runtime's value.
  template <class U>
  requires std::assignable_from<T&, U&&> PerRuntime& operator=(U&& value) {
    get() = std::forward<U>(value);
    return *this;
  }

  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }

 private:
  int key_;
};

}  // namespace engine
