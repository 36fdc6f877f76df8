/*
 * Keeps typed preference values by key in an in-process map, so they vanish with the object.
 */
#include "platform/base/MemoryPrefs.h"

#include <utility>

namespace engine {

std::optional<PrefValue> MemoryPrefs::Get(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefs::Set(const std::string& key, PrefValue value) {
  // Replaces the whole variant, so a key can change type.
  values_.insert_or_assign(key, std::move(value));
}

bool MemoryPrefs::Has(const std::string& key) { return values_.contains(key); }

void MemoryPrefs::Delete(const std::string& key) { values_.erase(key); }

void MemoryPrefs::DeleteAll() { values_.clear(); }

}  // namespace engine
