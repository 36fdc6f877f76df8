#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine {

// A stored preference: a 32-bit signed integer, a 32-bit float or a string.
using PrefValue = std::variant<int, float, std::string>;

// Where the preferences live. Implementations are used from the main thread only.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::optional<PrefValue> Get(const std::string& key) = 0;
  virtual void Set(const std::string& key, PrefValue value) = 0;
  virtual bool Has(const std::string& key) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
};

}  // namespace engine
