#pragma once

#include <string>
#include <vector>

#include "platform/base/File.h"

namespace bench {

// The file work of a save commit of several records without their encoding and encryption:
// the commit flag removed and its folder synced, each file's bytes written to a synced
// temporary, the folder synced, the flag written and synced with its folder, and each
// temporary renamed over its file. A baseline with the same syncs as the commit itself.
inline bool SyncedCommit(const std::string& folder, const std::vector<std::string>& contents) {
  const std::string flag = folder + "/plain.flag";
  if (engine::File::Exists(flag) && !engine::File::Remove(flag)) return false;
  if (!engine::File::SyncFolder(folder)) return false;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (!engine::File::WriteSynced(folder + "/plain" + std::to_string(i) + ".tmp", contents[i]))
      return false;
  }
  if (!engine::File::SyncFolder(folder) || !engine::File::WriteSynced(flag, "1") ||
      !engine::File::SyncFolder(folder))
    return false;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const std::string name = folder + "/plain" + std::to_string(i);
    if (!engine::File::Rename(name + ".tmp", name + ".bin")) return false;
  }
  return true;
}

}  // namespace bench
