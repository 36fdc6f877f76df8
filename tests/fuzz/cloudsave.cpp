// Arbitrary bytes as a cloud-save package downloaded from the account web server: read, checked
// and, when it passes, restored over a scratch save folder. Nothing may crash, leak or write
// outside that folder.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/UploadData.h"
#include "data/save/GameDataBase.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/objects/Runtime.h"

namespace {

std::unique_ptr<engine::Runtime> runtime;
std::string scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  engine::File::SetSyncWrites(false);
  std::string folder = (std::filesystem::temp_directory_path() / "cloudsave-fuzz-XXXXXX").string();
  if (mkdtemp(folder.data())) scratch = folder;
  engine::Application::SetPersistentDataPath(scratch);
  runtime = std::make_unique<engine::Runtime>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (varnos::UploadData::ReadPackage(bytes) && !scratch.empty())
    varnos::UploadData::UnpackageData(bytes);
  return 0;
}
