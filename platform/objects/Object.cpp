/*
 * Hands out instance ids and routes destruction: a deferred request goes to the runtime's queue,
 * an immediate one to the GameObject, which tears down its whole tree or the single component.
 */
#include "platform/objects/Object.h"

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace engine {
namespace {
std::int32_t gNextInstanceId = 1;
}

Object::Object() : instanceId_(gNextInstanceId++) {}
Object::~Object() = default;

void Object::Destroy(Object* object) {
  // Null, dying and already queued objects are ignored, so repeated calls queue an object once.
  if (!object || object->destroying_ || object->destroyQueued_) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("A Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  Runtime::Require().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || object->destroying_) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    go->DestroyTree();
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->gameObject()) c->gameObject()->DestroyComponent(c);
  }
}

GameObject* Object::Instantiate(const GameObject* original) {
  return GameObject::Instantiate(original);
}

}  // namespace engine
