#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ref.h"

namespace engine {

class GameObject;

// Base of engine-owned things (objects and components). Game code keeps Ref<T> handles to them.
class Object : public Weakable {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  std::int32_t GetInstanceID() const { return instanceId_; }
  // True from the moment destruction starts (callbacks running) until the memory goes.
  bool destroyed() const { return destroying_; }

  // Destroys at the end of the current (or next) frame; a component is removed from its object.
  static void Destroy(Object* object);
  // Destroys now; the memory itself stays until the end of a running frame.
  static void DestroyImmediate(Object* object);
  // Clones a live object tree; see GameObject::Instantiate.
  static GameObject* Instantiate(const GameObject* original);

 protected:
  friend class Runtime;
  friend class GameObject;
  bool destroying_ = false;
  bool destroyQueued_ = false;

 private:
  std::int32_t instanceId_;
};

}  // namespace engine
