#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File-system helpers. None of them throws: failures are logged and answered with a neutral
// result. A missing file is not an error for the readers and is not logged.
class File {
 public:
  using Path = std::filesystem::path;

  // The whole file, byte for byte; nothing when it is missing or unreadable.
  static std::optional<std::string> ReadAll(const Path& path);

  // Replaces the file so that a reader (or a crash) sees either the old or the new bytes: writes
  // a temporary in the same folder with the given mode, syncs it, renames it over the target and
  // syncs the folder. On failure the temporary is removed and the old file is left as it was.
  static bool WriteAtomic(const Path& path, std::string_view bytes, mode_t mode = 0644);

  static bool Exists(const Path& path);
  static bool IsDirectory(const Path& path);
  // True when the folder exists afterwards.
  static bool CreateDirectories(const Path& path);
  // Removes a file or an empty folder; true when something was removed.
  static bool Remove(const Path& path);
  static bool Rename(const Path& from, const Path& to);
  static std::optional<std::uintmax_t> Size(const Path& path);
  // Entry names (not paths) of the folder, sorted; empty when it cannot be read.
  static std::vector<std::string> List(const Path& folder);
};

}  // namespace engine
