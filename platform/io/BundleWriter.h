#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// Writes a bundle (a zip archive) deterministically: entries in name order, deflated, with a
// fixed time stamp and fixed attributes, so that the same entries always give the same bytes.
class BundleWriter {
 public:
  // A later entry of the same name replaces the earlier one.
  void Add(std::string path, std::string bytes);
  // The archive, or nothing (logged) when an entry name is unsafe or libzip fails.
  std::optional<std::string> Write() const;

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace engine
