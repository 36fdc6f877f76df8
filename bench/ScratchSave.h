#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/MainGame.h"
#include "data/save/GameDataBase.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

namespace bench {

// A save folder of the benchmark's own under the temporary folder, with preferences and
// credentials in memory and a fixed owner and install key; removed with everything in it.
struct ScratchSave {
  explicit ScratchSave(const char* prefix = "varnos-bench") {
    engine::Log::SetStderr(false);
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    engine::Application::SetPersistentDataPath(folder);
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    varnos::MainGame::SetEdsKey("5f0c2a9e-7b14-4d3e-a6c8-91e2d4b7f035");
    varnos::GameDataBase::saveOwner = [] { return varnos::GameDataBase::SaveOwner{7, 2}; };
  }
  ~ScratchSave() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  ScratchSave(const ScratchSave&) = delete;
  ScratchSave& operator=(const ScratchSave&) = delete;

  std::string folder;
};

}  // namespace bench
