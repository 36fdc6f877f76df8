#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/Object.h"

namespace varnos {

// A handle to an object reached through an interface that names the engine object bounding its
// life: it reads as nullptr once that engine object is destroyed, instead of dangling.
template <class I>
class LinkedRef {
 public:
  LinkedRef() = default;
  LinkedRef(I* target)
      : ptr_(target),
        owner_(target ? target->lifeOwner() : nullptr),
        owned_(target && target->lifeOwner()) {}

  I* get() const {
    if (owned_) {
      engine::Object* o = owner_.get();
      if (!o || o->destroyed()) return nullptr;
    }
    return ptr_;
  }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The raw pointer, for identity tests only.
  I* raw() const { return ptr_; }
  void reset() { *this = LinkedRef(); }

 private:
  I* ptr_ = nullptr;
  engine::Ref<engine::Object> owner_;
  bool owned_ = false;
};

}  // namespace varnos
