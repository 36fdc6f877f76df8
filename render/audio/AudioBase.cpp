/*
 * Builds the object that carries a layer's audio sources, placed under the given parent with a
 * neutral local transform. Derived layers reach it through the stored Ref and add their sources to
 * it.
 */
#include "render/audio/AudioBase.h"

#include <string>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace varnos {

AudioBase::AudioBase(std::string_view className, engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::Create(std::string(className));
  engine::Transform* t = go->transform();
  t->SetParent(parent, false);
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3::one());
  audioGo = engine::Ref<engine::GameObject>(go);
}

}  // namespace varnos
