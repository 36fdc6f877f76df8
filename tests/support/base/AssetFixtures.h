#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "tests/support/base/StorageFixtures.h"

namespace engine::testing {

// A packaged assets folder and a data folder of their own for one test, with files written
// from text; both settings go back to their defaults afterwards.
class TempAssets {
 public:
  TempAssets() {
    Application::SetPackagedAssetsPath((root_ / "assets").string());
    Application::SetPersistentDataPath((root_ / "data").string());
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;
  ~TempAssets() {
    Application::SetPackagedAssetsPath({});
    Application::SetPersistentDataPath({});
  }

  std::filesystem::path assets() const { return root_ / "assets"; }
  std::filesystem::path data() const { return root_ / "data"; }

  // Writes a file under the assets folder ("Resources/Stage/LaunchStage.template.json").
  void Write(const std::string& path, std::string_view bytes) const {
    std::filesystem::path file = assets() / path;
    File::CreateDirectories(file.parent_path());
    File::WriteAtomic(file, bytes);
  }

 private:
  TempFolder root_;
};

}  // namespace engine::testing
