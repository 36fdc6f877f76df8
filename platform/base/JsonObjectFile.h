#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// One JSON object kept in one file, the storage of the preference and credential files. Only key
// names and positions are ever logged, never the file's bytes, since they may be secrets.
class JsonObjectFile {
 public:
  // Far above what a preference or credential file holds; a larger file is not one of ours.
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
  // Values nested deeper are dropped while parsing; stored entries are flat.
  static constexpr int kMaxDepth = 64;

  // `owner` names the store in log lines; `mode` is the file's permission bits.
  JsonObjectFile(std::filesystem::path path, mode_t mode, std::string owner);

  // The stored object; empty when the file is missing. The temporaries that a write of the
  // file left when its run was killed are removed first.
  // A file that was read but is malformed (not JSON, not an object, a number out of range,
  // larger than kMaxBytes) is logged, moved aside to "<name>.corrupt-<UTC time>" and read as
  // empty. Anything that cannot be read (not a regular file, such as a folder or a pipe, or a
  // failed open or read) is logged and left where it is, read as empty, and never written over
  // by this object.
  nlohmann::json Load();
  // Replaces the file atomically; false (logged) when it could not be written, or when the file
  // it would replace could not be read or moved aside and would be lost.
  bool Save(const nlohmann::json& object);
  // The owner skipped an entry of the file it read: the next Save first copies the file as it
  // is to "<name>.corrupt-<UTC time>", so that the write loses nothing, and writes nothing when
  // that copy cannot be made.
  void Skipped(const std::string& key);

  const std::filesystem::path& path() const { return path_; }
  const std::string& owner() const { return owner_; }
  // False once the file on disk must be left alone.
  bool writable() const { return writable_; }

 private:
  void MoveAside(const std::string& reason);
  void LeaveAlone(const std::string& reason);
  std::string AsidePath() const;
  bool CopyAside();

  std::filesystem::path path_;
  mode_t mode_;
  std::string owner_;
  bool writable_ = true;
  bool refusalLogged_ = false;
  std::string skipped_;  // the keys skipped, quoted: a Save copies the file aside first
};

}  // namespace engine
