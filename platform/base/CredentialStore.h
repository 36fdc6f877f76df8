#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/CredentialBackend.h"

namespace engine {

// The protected credential store (account password, per-install key) by entry name. Until a
// backend is chosen, the first use opens "credentials.json" in the persistent data folder.
// Values are secrets and are never logged. Main thread only.
class CredentialStore {
 public:
  static std::optional<std::string> Get(const std::string& name);
  static void Set(const std::string& name, const std::string& value);
  static bool Has(const std::string& name);
  static void Delete(const std::string& name);

  // Null returns to the default file on next use.
  static void SetBackend(std::unique_ptr<CredentialBackend> backend);
  static void UseFile(const std::filesystem::path& file);
  static void UseMemory();
};

}  // namespace engine
