/*
 * Keeps one table of component classes by name, which Register fills and Create and IsA read
 * through Find. Names refused as duplicates go to a separate list.
 */
#include "platform/objects/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "platform/base/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so registrars that run during static
// initialization find the table ready whatever their order.
std::map<std::string, ComponentType, std::less<>>& Types() {
  static std::map<std::string, ComponentType, std::less<>> types;
  return types;
}

std::vector<std::string>& Refused() {
  static std::vector<std::string> refused;
  return refused;
}

}  // namespace

bool ComponentRegistry::Register(ComponentType type) {
  auto& types = Types();
  std::string name = type.name;
  if (types.contains(name)) {
    Log::Error("Component class '" + name + "' is registered twice; the second is ignored");
    Refused().push_back(std::move(name));
    return false;
  }
  types.emplace(std::move(name), std::move(type));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto& types = Types();
  auto it = types.find(name);
  // Map nodes do not move, so the pointer stays good while further classes register.
  return it == types.end() ? nullptr : &it->second;
}

Component* ComponentRegistry::Create(std::string_view name) {
  const ComponentType* type = Find(name);
  if (!type || !type->create) return nullptr;
  return type->create();
}

bool ComponentRegistry::IsA(std::string_view name, std::string_view base) {
  // The depth limit ends the walk if base names form a loop, such as A naming B and B naming A.
  // The name is compared before the lookup, so a base matches even if it is not registered itself.
  for (int depth = 0; depth < 64 && !name.empty(); ++depth) {
    if (name == base) return true;
    const ComponentType* type = Find(name);
    if (!type) return false;
    name = type->baseName;
  }
  return false;
}

std::vector<std::string> ComponentRegistry::RefusedNames() { return Refused(); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (const auto& [name, type] : Types()) out.push_back(name);
  return out;
}

}  // namespace engine
