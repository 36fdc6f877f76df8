#pragma once

#include <filesystem>
#include <map>

#include "platform/base/CredentialBackend.h"
#include "platform/base/JsonObjectFile.h"

namespace engine {

// Credentials in their own JSON object file, readable by the user alone (mode 0600, kept on
// every write), read at first use and rewritten atomically on every change. The values are kept
// in clear inside the file: its permissions are the protection.
class JsonFileCredentials : public CredentialBackend {
 public:
  explicit JsonFileCredentials(std::filesystem::path file);

  std::optional<std::string> Get(const std::string& name) override;
  // A value that is not UTF-8 text cannot be stored in the file and is refused with an error.
  void Set(const std::string& name, const std::string& value) override;
  bool Has(const std::string& name) override;
  void Delete(const std::string& name) override;

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  void Load();
  void Save();

  JsonObjectFile file_;
  bool loaded_ = false;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
