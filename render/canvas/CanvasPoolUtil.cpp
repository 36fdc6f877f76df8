/*
 * Loads and instantiates canvas templates, and moves pooled objects between the parked and the
 * resumed state.
 */
#include "render/canvas/CanvasPoolUtil.h"

#include <string>

#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace varnos {

engine::GameObject* CanvasPoolUtil::InstantiateTemplate(std::string_view path) {
  auto asset = engine::Resources::Load<engine::Template>(std::string(path));
  // A path that loads no template yields nullptr, which the typed wrapper passes on.
  return asset ? asset->Instantiate() : nullptr;
}

void CanvasPoolUtil::Resume(engine::GameObject* object) {
  engine::Transform* t = object->transform();
  t->SetParent(nullptr, false);
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalPosition(engine::Vector3::zero());
  // Shown last, after the placement is reset, so it does not appear where its previous user left
  // it.
  object->SetActive(true);
}

void CanvasPoolUtil::Park(engine::GameObject* object, engine::GameObject* holder) {
  // Without a holder the object keeps its parent and is only hidden.
  if (holder) object->transform()->SetParent(holder->transform(), false);
  object->SetActive(false);
}

}  // namespace varnos
