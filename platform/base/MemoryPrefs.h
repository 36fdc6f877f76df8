#pragma once

#include <map>

#include "platform/base/PrefsBackend.h"

namespace engine {

// Preferences that live only as long as the process (tests, or a run with no data folder).
class MemoryPrefs : public PrefsBackend {
 public:
  std::optional<PrefValue> Get(const std::string& key) override;
  void Set(const std::string& key, PrefValue value) override;
  bool Has(const std::string& key) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;

 private:
  std::map<std::string, PrefValue> values_;
};

}  // namespace engine
