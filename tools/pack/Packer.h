#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace varnos::tools {

// Packs the editable content folder into a packaged assets folder:
//   content/resources/...              -> assets/Resources/...   (copied, for Resources::Load)
//   content/scenes/<Name>.scene.json   -> assets/Scenes/          (the built-in scenes)
//   content/bundles/<group>/<name>/... -> assets/<group>/<name>.bundle (one bundle per folder)
// and writes assets/VersionNum.txt, one line per bundle in name order:
//   "<group>/<name>.bundle,<version>,<size in KB>,<md5>,1"
// (version 1; size as its shortest decimal text of at most 7 significant digits; lower-case
// MD5 of the bundle file; local flag 1, since packaged bundles are served locally).
// Every ".json" file must parse, every name must be a safe asset path, and names starting with
// "." are skipped. The output is the same bytes for the same input. The assets folder is
// replaced whole; a folder that is not empty and was not made by the packer is refused.
class Packer {
 public:
  static constexpr const char* kMarker = ".packed";

  struct Bundle {
    std::string shortPath;
    int version = 1;
    std::uintmax_t bytes = 0;
    std::string md5;
  };

  // True on success; every problem is logged.
  bool Pack(const std::filesystem::path& content, const std::filesystem::path& assets);

  const std::vector<Bundle>& bundles() const { return bundles_; }
  // The VersionNum.txt line of a bundle.
  static std::string VersionLine(const Bundle& bundle);

 private:
  bool Fail(const std::string& message);
  bool PrepareOutput(const std::filesystem::path& assets);
  bool CopyTree(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::string& what);
  bool PackBundles(const std::filesystem::path& from, const std::filesystem::path& assets);
  // Relative paths of the files under a folder, sorted, dot-names skipped.
  bool ListFiles(const std::filesystem::path& folder, std::vector<std::string>& out);
  bool CheckJson(const std::filesystem::path& file, const std::string& bytes);

  std::vector<Bundle> bundles_;
  bool failed_ = false;
};

}  // namespace varnos::tools
