/*
 * Creates UI child objects, fits box colliders to widgets and picks the next free depth. Adding a
 * collider goes through the same fitting step that later resizes use, so both give the same box.
 */
#include "platform/ui/WidgetTools.h"

#include <climits>

#include "platform/physics/BoxCollider.h"
#include "platform/ui/WidgetMath.h"

namespace engine {

GameObject* WidgetTools::AddChild(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  if (parent) go->SetLayer(parent->layer());
  go->transform()->SetLocalPosition({0, 0, 0});
  go->transform()->SetLocalRotation(Quaternion::identity());
  go->transform()->SetLocalScale({1, 1, 1});
  return go;
}

BoxCollider* WidgetTools::AddWidgetCollider(GameObject* go) {
  if (!go) return nullptr;
  auto* box = go->GetOrAddComponent<BoxCollider>();
  UpdateWidgetCollider(go);
  return box;
}

void WidgetTools::UpdateWidgetCollider(GameObject* go) {
  auto* box = go ? go->GetComponent<BoxCollider>() : nullptr;
  if (!box) return;
  if (auto* w = go->GetComponent<Widget>()) {
    auto c = w->localCorners();
    // Corners 0 and 2 are taken as opposite: (-50, -20) and (50, 20) give centre (0, 0) and size
    // 100 x 40.
    box->SetCenter({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0});
    box->SetSize({c[2].x - c[0].x, c[2].y - c[0].y, 0});
    return;
  }
  // Without a widget of its own, the object is measured by the widgets below it, in its own space.
  Bounds b = WidgetMath::CalculateRelativeWidgetBounds(go->transform(), go->transform());
  box->SetCenter({b.center.x, b.center.y, 0});
  box->SetSize({b.size().x, b.size().y, 0});
}

int WidgetTools::CalculateNextDepth(const GameObject* go) {
  if (!go) return 0;
  // INT_MIN stands for "no widget found", so negative depths still count: a highest depth of -5
  // gives -4.
  int top = INT_MIN;
  for (Widget* w : go->GetComponentsInChildren<Widget>(true)) top = std::max(top, w->depth());
  return top == INT_MIN ? 0 : top + 1;
}

}  // namespace engine
