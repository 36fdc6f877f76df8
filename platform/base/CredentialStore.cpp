#include "platform/base/CredentialStore.h"

#include <utility>

#include "platform/base/Application.h"
#include "platform/base/JsonFileCredentials.h"
#include "platform/base/MemoryCredentials.h"

namespace engine {
namespace {

std::unique_ptr<CredentialBackend>& Slot() {
  static std::unique_ptr<CredentialBackend> backend;
  return backend;
}

CredentialBackend& Backend() {
  auto& backend = Slot();
  if (!backend) {
    backend = std::make_unique<JsonFileCredentials>(
        std::filesystem::path(Application::persistentDataPath()) / "credentials.json");
  }
  return *backend;
}

}  // namespace

std::optional<std::string> CredentialStore::Get(const std::string& name) {
  return Backend().Get(name);
}
void CredentialStore::Set(const std::string& name, const std::string& value) {
  Backend().Set(name, value);
}
bool CredentialStore::Has(const std::string& name) { return Backend().Has(name); }
void CredentialStore::Delete(const std::string& name) { Backend().Delete(name); }

void CredentialStore::SetBackend(std::unique_ptr<CredentialBackend> backend) {
  Slot() = std::move(backend);
}
void CredentialStore::UseFile(const std::filesystem::path& file) {
  SetBackend(std::make_unique<JsonFileCredentials>(file));
}
void CredentialStore::UseMemory() { SetBackend(std::make_unique<MemoryCredentials>()); }

}  // namespace engine
