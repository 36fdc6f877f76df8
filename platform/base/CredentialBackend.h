#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the protected credentials live. Values are secrets: implementations never log them.
class CredentialBackend {
 public:
  virtual ~CredentialBackend() = default;
  virtual std::optional<std::string> Get(const std::string& name) = 0;
  virtual void Set(const std::string& name, const std::string& value) = 0;
  virtual bool Has(const std::string& name) = 0;
  virtual void Delete(const std::string& name) = 0;
};

}  // namespace engine
