#include "platform/ui/WidgetTools.h"

#include <climits>

namespace engine {

GameObject* WidgetTools::AddChild(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  if (parent) go->SetLayer(parent->layer());
  go->transform()->SetLocalPosition({0, 0, 0});
  go->transform()->SetLocalRotation(Quaternion::identity());
  go->transform()->SetLocalScale({1, 1, 1});
  return go;
}

int WidgetTools::CalculateNextDepth(const GameObject* go) {
  if (!go) return 0;
  int top = INT_MIN;
  for (Widget* w : go->GetComponentsInChildren<Widget>(true)) top = std::max(top, w->depth());
  return top == INT_MIN ? 0 : top + 1;
}

}  // namespace engine
