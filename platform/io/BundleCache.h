#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Bundle;

// The versioned bundle cache on disk, under the persistent data folder: a bundle is kept under
// its short path ("config/configpackage.bundle") with its MD5 text as its version, one version
// per short path. A copy of another version is never used. Short paths and versions come from
// outside (the server's version table), so both are checked before they touch the disk: a
// short path must be AssetPath::IsSafe and a version 32 lower-case hexadecimal digits. The
// bytes must have the version's MD5: a download that does not is refused, and a cached file
// that no longer does is removed. Main thread only.
class BundleCache {
 public:
  static constexpr const char* kFolder = "BundleCache";

  static std::filesystem::path folder();

  static bool IsCached(std::string_view shortPath, std::string_view version);
  // The cached bundle of that version, or nullptr (missing, other version, damaged).
  static std::shared_ptr<Bundle> Open(std::string_view shortPath, std::string_view version);
  // Keeps the bytes as that version, replacing any other version; false (logged) when the
  // names are unsafe, the bytes do not match the version, or the write fails.
  static bool Store(std::string_view shortPath, std::string_view version, std::string_view bytes);
  // Forgets every cached bundle; false (logged) when the folder cannot be removed. An empty
  // cache is cleared as well.
  static bool ClearCache();
};

}  // namespace engine
