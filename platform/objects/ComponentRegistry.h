#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// Hierarchy notices a component class may override, as bits.
enum HierarchyHook : std::uint8_t {
  kParentChangedHook = 1,
  kChildrenChangedHook = 2,
  kActiveChangedHook = 4,
  kAllHierarchyHooks = 7,
};

// What the engine knows of a component class: its names, how to make one, and which per-frame
// callbacks and hierarchy notices it overrides (only those are scheduled or delivered).
struct ComponentType {
  std::string name;
  std::string baseName;
  Component* (*create)() = nullptr;  // none for abstract classes
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  std::uint8_t hierarchyHooks = 0;
};

class ComponentRegistry {
 public:
  // A name taken already is refused (logged as an error; the first class keeps it), so that two
  // classes of one name never make one another's objects.
  static bool Register(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  // A new, unattached component of the named class; nullptr when unknown or abstract.
  static Component* Create(std::string_view name);
  // Whether the named class is `base` or derives from it.
  static bool IsA(std::string_view name, std::string_view base);
  static std::vector<std::string> Names();
  // Every name a registration was refused for, once per refusal.
  static std::vector<std::string> RefusedNames();
};

struct ComponentRegistrar {
  explicit ComponentRegistrar(ComponentType (*describe)()) {
    ComponentRegistry::Register(describe());
  }
};

}  // namespace engine
