#pragma once

#include <filesystem>
#include <map>

#include "platform/base/JsonObjectFile.h"
#include "platform/base/PrefsBackend.h"

namespace engine {

// Preferences in one JSON object file, read at first use and rewritten atomically on every
// change, so that a crash never loses more than the change being made.
class JsonFilePrefs : public PrefsBackend {
 public:
  explicit JsonFilePrefs(std::filesystem::path file);

  std::optional<PrefValue> Get(const std::string& key) override;
  // Values the file cannot hold (non-finite floats, strings that are not UTF-8) are refused with
  // an error and leave the preference as it was.
  void Set(const std::string& key, PrefValue value) override;
  bool Has(const std::string& key) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  void Load();
  void Save();

  JsonObjectFile file_;
  bool loaded_ = false;
  std::map<std::string, PrefValue> values_;
};

}  // namespace engine
