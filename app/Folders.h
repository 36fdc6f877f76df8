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
  // The assets folder must be a folder that can be listed and holds what the client cannot
  // start without, each a regular file (the missing ones are named).
  static std::string CheckAssets(const std::filesystem::path& folder);

  // The files CheckAssets asks for, below the assets folder, and what each is for the user.
  struct Required {
    const char* path;
    const char* what;
  };
  static constexpr Required kRequiredAssets[] = {
      {".packed", "the packer's marker"},
      {"VersionNum.txt", "the packaged version table"},
      {"Resources/UIPrefab/UIRoot.template.json", "the UI root template"},
      {"Resources/Stage/LaunchStage.template.json", "the launch stage template"},
  };
};

}  // namespace varnos
