#pragma once

#include "world/objects/SceneObj.h"

namespace varnos {

// A node's hold on a scene object for one life of it: empty once the object is released,
// destroyed or reused from its pool since the hold was taken, so that a late step or callback
// of a node never touches another life of the object.
template <class T>
class SceneObjRef {
 public:
  SceneObjRef() = default;
  SceneObjRef(T* obj) : ptr_(obj) {
    if (obj) token_ = static_cast<SceneObj*>(obj)->MakeLifeToken();
  }

  T* get() const { return ptr_ && token_.get() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = SceneObjRef(); }

 private:
  T* ptr_ = nullptr;
  SceneObj::LifeToken token_;
};

}  // namespace varnos
