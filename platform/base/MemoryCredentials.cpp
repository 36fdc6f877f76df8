/*
 * Keeps credentials by name in an in-process map, where a later Set replaces the earlier value.
 */
#include "platform/base/MemoryCredentials.h"

namespace engine {

std::optional<std::string> MemoryCredentials::Get(const std::string& name) {
  auto it = values_.find(name);
  // A missing name is distinct from a stored empty value.
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryCredentials::Set(const std::string& name, const std::string& value) {
  values_.insert_or_assign(name, value);
}

bool MemoryCredentials::Has(const std::string& name) { return values_.contains(name); }

void MemoryCredentials::Delete(const std::string& name) { values_.erase(name); }

}  // namespace engine
