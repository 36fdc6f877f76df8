#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// What the engine knows of a component class: its names, how to make one, and which per-frame
// callbacks it overrides (only those are scheduled).
struct ComponentType {
  std::string name;
  std::string baseName;
  Component* (*create)() = nullptr;  // none for abstract classes
  bool hasUpdate = false;
  bool hasLateUpdate = false;
};

class ComponentRegistry {
 public:
  static void Register(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  // A new, unattached component of the named class; nullptr when unknown or abstract.
  static Component* Create(std::string_view name);
  // Whether the named class is `base` or derives from it.
  static bool IsA(std::string_view name, std::string_view base);
  static std::vector<std::string> Names();
};

struct ComponentRegistrar {
  explicit ComponentRegistrar(ComponentType (*describe)()) {
    ComponentRegistry::Register(describe());
  }
};

}  // namespace engine
