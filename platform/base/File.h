#pragma once

#include <sys/types.h>

#include <cstddef>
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

  // For files of no known kind; a caller that knows its file passes a cap fit for it.
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;

  // Why a bounded read gave no bytes.
  enum class Refusal { None, Missing, NotRegular, TooLarge, Failed };
  struct Bounded {
    std::optional<std::string> bytes;
    Refusal refusal = Refusal::None;
    std::string why;  // for a log line, e.g. "it is a pipe"; empty when read or missing
  };

  // The whole of a regular file of at most maxBytes, byte for byte. Opened without blocking and
  // checked on the open file, so that a pipe, a socket or a device is refused rather than waited
  // on or read; a larger file is refused from its size (or once the bytes read pass the cap,
  // for a file that grows or reports no size, as under /proc) and never read whole. Logs
  // nothing: the caller reports the refusal its own way.
  static Bounded ReadBounded(const Path& path, std::size_t maxBytes);
  // The same, with every refusal but a missing file logged as an error; nothing on a refusal.
  static std::optional<std::string> ReadAll(const Path& path,
                                            std::size_t maxBytes = kDefaultMaxBytes);
  // What a file of that mode is, for log lines: "a folder", "a pipe", ...
  static const char* KindOf(mode_t mode);

  // Replaces the file so that a reader (or a crash) sees either the old or the new bytes: writes
  // a temporary in the same folder with the given mode, syncs it, renames it over the target and
  // syncs the folder. On failure the temporary is removed and the old file is left as it was.
  static bool WriteAtomic(const Path& path, std::string_view bytes, mode_t mode = 0644);
  // Writes the file in place (created or truncated, with the mode when created) and syncs it;
  // its folder is not synced and a crash may leave it cut short. For files a later step
  // completes, such as the temporaries of a two-phase commit.
  static bool WriteSynced(const Path& path, std::string_view bytes, mode_t mode = 0644);
  // Syncs the folder's entries (names made, renamed or removed in it); logged when it fails.
  static bool SyncFolder(const Path& folder);
  // Removes the temporaries that an interrupted WriteAtomic of `path` left beside it (names
  // "<name>.tmp-<pid>-<n>" only) whose process no longer runs; each removal is logged. The
  // number removed.
  static int RemoveStaleTemporaries(const Path& path);
  // Whether WriteAtomic syncs the file and its folder (by default it does). Without, a write is
  // still whole or absent for readers, but a power cut may lose it: for scratch folders whose
  // files nothing needs after the process (the fuzz targets'). WriteSynced and SyncFolder
  // follow it too. Process-wide.
  static void SetSyncWrites(bool on);

  static bool Exists(const Path& path);
  static bool IsDirectory(const Path& path);
  // True when the folder exists afterwards.
  static bool CreateDirectories(const Path& path);
  // Removes a file or an empty folder; true when something was removed.
  static bool Remove(const Path& path);
  static bool Rename(const Path& from, const Path& to);
  // Removes a file, or a folder with everything in it (links are removed, not followed); true
  // when nothing is left there.
  static bool RemoveTree(const Path& path);
  // Swaps two existing entries (folders too) in one step, so that a crash leaves either both
  // old or both new; false (logged) when the file system cannot.
  static bool Exchange(const Path& a, const Path& b);
  static std::optional<std::uintmax_t> Size(const Path& path);
  // Entry names (not paths) of the folder, sorted; empty when it cannot be read.
  static std::vector<std::string> List(const Path& folder);
};

}  // namespace engine
