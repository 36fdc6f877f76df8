#pragma once

#include <string>
#include <vector>

#include "platform/base/File.h"

namespace bench {

// The file work of a save commit without its encoding and encryption: the commit flag written
// and synced, each file's bytes written to a synced temporary, the flag set again, and each
// temporary renamed over its file. A baseline with the same syncs as the commit itself.
inline bool SyncedCommit(const std::string& folder, const std::vector<std::string>& contents) {
  const std::string flag = folder + "/plain.flag";
  if (!engine::File::WriteAtomic(flag, "0")) return false;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (!engine::File::WriteAtomic(folder + "/plain" + std::to_string(i) + ".tmp", contents[i]))
      return false;
  }
  if (!engine::File::WriteAtomic(flag, "1")) return false;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const std::string name = folder + "/plain" + std::to_string(i);
    if (!engine::File::Rename(name + ".tmp", name + ".bin")) return false;
  }
  return true;
}

}  // namespace bench
