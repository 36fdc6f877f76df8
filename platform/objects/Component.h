#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/ComponentRegistry.h"
#include "platform/objects/Fields.h"
#include "platform/objects/Object.h"
#include "platform/objects/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Visitor over a component's callable methods: `m("OnClickOk", [this] { OnClickOk(); });`.
class Methods {
 public:
  virtual ~Methods() = default;
  virtual void Method(std::string_view name, const std::function<void()>& call) = 0;
  void operator()(std::string_view name, const std::function<void()>& call) { Method(name, call); }
};

// Behaviour attached to a GameObject. Lifecycle, in order: Awake (when created), OnEnable (when it
// becomes active and enabled), Start (first frame while active and enabled), Update / LateUpdate
// (each frame), OnDisable, OnDestroy. Every callback runs inside a guard: a failure is logged and
// ends only that callback.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  static constexpr std::string_view StaticTypeName() { return "Component"; }
  virtual std::string_view TypeName() const { return "Component"; }
  // Declares the serialized fields; overrides call their base first.
  virtual void Reflect(Fields&) {}
  // Declares the methods that event handlers may call by name; overrides call their base first.
  virtual void ReflectMethods(Methods&) {}
  // Calls a method declared by ReflectMethods; false when there is none of that name.
  bool InvokeMethod(std::string_view method);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Starts a routine owned by this component: it runs at once to its first wait and stops when
  // the component is disabled or destroyed. Returns 0 when the component is not active.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Hierarchy notices, delivered to awake components whether enabled or not, and only to
  // classes that override them. The parent of this object or of an ancestor changed (after the
  // move, its active state settled):
  virtual void OnTransformParentChanged() {}
  // A direct child was added, removed or reordered:
  virtual void OnTransformChildrenChanged() {}
  // activeInHierarchy of this object flipped (after OnEnable / OnDisable of its components):
  virtual void OnActiveInHierarchyChanged() {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend class ObjectBuilder;
  friend class RoutineScheduler;

  // Brings OnEnable / OnDisable in line with the current enabled and active state.
  void SyncEnabled();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
  bool hasUpdate_ = false;
  bool hasLateUpdate_ = false;
  std::uint8_t hierarchyHooks_ = 0;
  std::int32_t startSlot_ = -1;
  std::int32_t updateSlot_ = -1;
  std::int32_t lateSlot_ = -1;
  std::vector<RoutineId> routines_;
};

// Weak handles to engine objects as serialized fields: Ref<GameObject> and Ref<T> of a component.
template <class T>
requires std::is_base_of_v<Object, T>
struct FieldTraits<Ref<T>> {
  static inline const FieldOps ops = [] {
    FieldOps o;
    o.getRef = [](const void* p) -> Object* { return static_cast<const Ref<T>*>(p)->get(); };
    o.setRef = [](void* p, Object* obj) {
      T* t = obj ? dynamic_cast<T*>(obj) : nullptr;
      if (obj && !t) return false;
      *static_cast<Ref<T>*>(p) = Ref<T>(t);
      return true;
    };
    o.accepts = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    return o;
  }();
  static FieldRef Make(Ref<T>& v) {
    constexpr bool isComponent = std::is_base_of_v<Component, T>;
    return {isComponent ? FieldKind::ComponentRef : FieldKind::ObjectRef, &v, &ops};
  }
};

namespace detail {
// How the registry makes a T: none for abstract classes and those without a public default
// constructor (a template, so that `new T` is never compiled for them).
template <class T>
Component* (*CreatorOf())() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return []() -> Component* { return new T(); };
  }
}

// The hierarchy notices whose member pointers are not the base class's own.
template <class Parent, class Children, class Active>
constexpr std::uint8_t HooksOf() {
  using Base = void (Component::*)();
  return static_cast<std::uint8_t>((std::is_same_v<Parent, Base> ? 0 : kParentChangedHook) |
                                   (std::is_same_v<Children, Base> ? 0 : kChildrenChangedHook) |
                                   (std::is_same_v<Active, Base> ? 0 : kActiveChangedHook));
}
}  // namespace detail

}  // namespace engine

// Declares a component class: its type name and base, and registers it so that it can be
// added by name and created from templates. Put it first in the class body.
#define ENGINE_COMPONENT(Type, Base)                                                             \
 public:                                                                                         \
  using EngineBase = Base;                                                                       \
  static constexpr std::string_view StaticTypeName() { return #Type; }                           \
  std::string_view TypeName() const override { return #Type; }                                   \
  static ::engine::ComponentType EngineDescribeType() {                                          \
    ::engine::ComponentType t;                                                                   \
    t.name = #Type;                                                                              \
    t.baseName = std::string(Base::StaticTypeName());                                            \
    t.create = ::engine::detail::CreatorOf<Type>();                                              \
    t.hasUpdate = !std::is_same_v<decltype(&Type::Update), void (::engine::Component::*)()>;     \
    t.hasLateUpdate =                                                                            \
        !std::is_same_v<decltype(&Type::LateUpdate), void (::engine::Component::*)()>;           \
    t.hierarchyHooks = ::engine::detail::HooksOf<decltype(&Type::OnTransformParentChanged),      \
                                                 decltype(&Type::OnTransformChildrenChanged),    \
                                                 decltype(&Type::OnActiveInHierarchyChanged)>(); \
    return t;                                                                                    \
  }                                                                                              \
                                                                                                 \
 private:                                                                                        \
  inline static const ::engine::ComponentRegistrar engineRegistrar_{&Type::EngineDescribeType};  \
                                                                                                 \
 public:
