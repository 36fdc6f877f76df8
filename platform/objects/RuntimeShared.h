#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/objects/PerRuntime.h"

namespace engine {

// A static shared handle whose value belongs to the current runtime: it reads like a
// std::shared_ptr<const T>, and every runtime starts empty. Reads empty without a runtime.
template <class T>
class RuntimeShared {
 public:
  using Pointer = std::shared_ptr<const T>;

  Pointer get() const {
    Pointer* p = value_.find();
    return p ? *p : nullptr;
  }
  const T* operator->() const { return get().get(); }
  const T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator Pointer() const { return get(); }

  RuntimeShared& operator=(Pointer value) {
    value_.get() = std::move(value);
    return *this;
  }
  void reset() {
    if (Pointer* p = value_.find()) p->reset();
  }

  friend bool operator==(const RuntimeShared& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  PerRuntime<Pointer> value_;
};

}  // namespace engine
