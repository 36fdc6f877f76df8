#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Object.h"
#include "platform/objects/Transform.h"

namespace engine {

class Runtime;

// A node of the world: a name, its own active flag, a layer, a transform and ordered components.
// Owned by the runtime; create with GameObject::Create and hold Ref<GameObject> beyond a frame.
class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Deep copy of a live tree (components are copied through their reflected fields; references
  // into the copied tree point into the copy). Every cloned component is awake on return.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  template <class T>
  requires std::is_base_of_v<Component, T>
  static T* Instantiate(const T* component, Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Kept by scene switches (root objects only count).
  void DontDestroyOnLoad() { surviveSceneLoad_ = true; }
  bool surviveSceneLoad() const { return surviveSceneLoad_; }

  template <class T>
  requires std::is_base_of_v<Component, T> T* AddComponent();
  // By registered class name; nullptr (logged) when the name is unknown or abstract.
  Component* AddComponent(std::string_view typeName);

  template <class T>
  T* GetComponent() const;
  // The component whose class is exactly the named one.
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  requires std::is_base_of_v<Component, T> T* GetOrAddComponent();

  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class Runtime;
  friend class Object;
  friend class Component;
  friend class Transform;
  friend class ObjectBuilder;

  explicit GameObject(std::string name);
  ~GameObject() override;

  Component* Attach(Component* c, bool wake);
  void Wake(Component* c);
  void RefreshActive();
  void DestroyTree();
  void DestroyComponent(Component* c);
  void MakeRoot();
  void UnmakeRoot();
  // Awake, live components of this object that take the hierarchy notice.
  void CollectHooked(std::uint8_t hook, std::vector<Ref<Component>>& out) const;
  static void RunHooks(const std::vector<Ref<Component>>& hooked, std::uint8_t hook);
  void NotifyChildrenChanged();

  Runtime* runtime_;
  std::string name_;
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;  // owned; the transform first
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool asleep_ = false;
  bool surviveSceneLoad_ = false;
  int layer_ = 0;
  std::uint8_t hierarchyHooks_ = 0;  // of every component it had, so that most are skipped
  bool isRoot_ = false;
  std::list<GameObject*>::iterator rootIt_;
};

// Builds object trees whose components get their fields before they wake: objects and
// components made through a builder stay asleep (no Awake, OnEnable) until Finish, which wakes
// every component made, in creation order, then enables the active ones.
class ObjectBuilder {
 public:
  ObjectBuilder() = default;
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;
  ~ObjectBuilder();

  GameObject* NewObject(std::string name, Transform* parent, bool active = true);
  Component* AddComponent(GameObject* object, std::string_view typeName);
  template <class T>
  T* AddComponent(GameObject* object) {
    return static_cast<T*>(Add(object, new T()));
  }
  void Finish();

 private:
  Component* Add(GameObject* object, Component* c);
  std::vector<Ref<GameObject>> objects_;
  // Live objects that got a built child: told once the build is awake.
  std::vector<Ref<GameObject>> outerParents_;
  bool finished_ = false;
};

// ---- templates ----

template <class T>
requires std::is_base_of_v<Component, T> T* GameObject::AddComponent() {
  return static_cast<T*>(Attach(new T(), true));
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return transform_;
  } else {
    for (Component* c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (Component* c : components_) {
    if (c->destroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* c = GetComponent<T>()) return c;
  for (Transform* child : transform_->children()) {
    if (T* c = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (T* c : go->GetComponents<T>()) out.push_back(c);
    const auto& kids = go->transform()->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  return out;
}

template <class T>
requires std::is_base_of_v<Component, T> T* GameObject::GetOrAddComponent() {
  if (T* c = GetComponent<T>()) return c;
  return AddComponent<T>();
}

template <class T>
requires std::is_base_of_v<Component, T> T* GameObject::Instantiate(const T* component,
                                                                    Transform* parent) {
  if (!component) return nullptr;
  const GameObject* source = component->gameObject();
  std::size_t index = 0;
  for (; index < source->components_.size(); ++index)
    if (source->components_[index] == component) break;
  // Components that cannot be cloned are skipped, so find the match by type and order.
  std::size_t ordinal = 0;
  for (std::size_t i = 0; i < index; ++i)
    if (source->components_[i]->TypeName() == component->TypeName()) ++ordinal;
  GameObject* copy = Instantiate(source, parent);
  if (!copy) return nullptr;
  for (Component* c : copy->components_) {
    if (c->TypeName() != component->TypeName()) continue;
    if (ordinal-- == 0) return dynamic_cast<T*>(c);
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
