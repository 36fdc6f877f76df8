#pragma once

#include "platform/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace engine {

class BoxCollider;

// Helpers for building UI from code.
class WidgetTools {
 public:
  // A new child object on the parent's layer with a reset local placement.
  static GameObject* AddChild(GameObject* parent, const std::string& name = "GameObject");
  // A box collider on `go` fitting its widget (or the widgets below it), made or resized.
  static BoxCollider* AddWidgetCollider(GameObject* go);
  // Fits an existing box collider on `go` to its widget or the widgets below it.
  static void UpdateWidgetCollider(GameObject* go);
  // One more than the highest widget depth under `go` (0 when there is none).
  static int CalculateNextDepth(const GameObject* go);
  // A child with a widget of type T on top of the widgets already under the parent.
  template <class T>
  requires std::is_base_of_v<Widget, T>
  static T* AddWidget(GameObject* parent, const std::string& name = "Widget") {
    int depth = CalculateNextDepth(parent);
    GameObject* go = AddChild(parent, name);
    T* w = go->AddComponent<T>();
    w->SetDepth(depth);
    return w;
  }
};

}  // namespace engine
