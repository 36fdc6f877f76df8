#pragma once

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// One JSON object kept in one file, the storage of the preference and credential files. Only key
// names and positions are ever logged, never the file's bytes, since they may be secrets.
class JsonObjectFile {
 public:
  // `owner` names the store in log lines; `mode` is the file's permission bits.
  JsonObjectFile(std::filesystem::path path, mode_t mode, std::string owner);

  // The stored object; empty when the file is missing. A file that cannot be read or does not
  // hold an object is logged, moved aside to "<name>.corrupt-<UTC time>" and read as empty.
  nlohmann::json Load();
  // Replaces the file atomically; false (logged) when it could not be written, or when an unusable
  // file could not be moved aside and would be lost.
  bool Save(const nlohmann::json& object);

  const std::filesystem::path& path() const { return path_; }
  const std::string& owner() const { return owner_; }

 private:
  void MoveAside(const std::string& reason);

  std::filesystem::path path_;
  mode_t mode_;
  std::string owner_;
  bool writable_ = true;
};

}  // namespace engine
