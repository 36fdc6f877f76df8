#pragma once

#include <filesystem>
#include <string>

namespace varnos {

// Start-up checks of the folders the executable needs. Each gives what is wrong in words for
// the user, or an empty text when the folder is usable.
class Folders {
 public:
  // The data folder must be a folder (created, private to the user, when missing) in which
  // files can be created.
  static std::string CheckData(const std::filesystem::path& folder);
  // The assets folder must exist and be a folder that can be listed.
  static std::string CheckAssets(const std::filesystem::path& folder);
};

}  // namespace varnos
