#pragma once

#include <map>

#include "platform/base/CredentialBackend.h"

namespace engine {

// Credentials held only for the life of the process (tests).
class MemoryCredentials : public CredentialBackend {
 public:
  std::optional<std::string> Get(const std::string& name) override;
  void Set(const std::string& name, const std::string& value) override;
  bool Has(const std::string& name) override;
  void Delete(const std::string& name) override;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
