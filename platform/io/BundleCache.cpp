/*
 * Keeps downloaded bundles on disk, one folder per short path with a file named after the MD5 of
 * its content. Store writes a file after checking its digest and then drops older versions; Open
 * checks the digest again before handing the bytes to Bundle. Both, like IsCached, get their
 * location from FileOf, which validates the two names before they become a path.
 */
#include "platform/io/BundleCache.h"

#include <optional>

#include "platform/base/Application.h"
#include "platform/base/AssetPath.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Md5.h"
#include "platform/io/Bundle.h"

namespace engine {
namespace {

// IsCached passes false for log, so asking about an invalid name stays quiet.
std::optional<std::filesystem::path> FileOf(std::string_view shortPath, std::string_view version,
                                            bool log) {
  if (!AssetPath::IsSafe(shortPath)) {
    if (log) Log::Error("BundleCache: not a valid short path: \"" + std::string(shortPath) + "\"");
    return std::nullopt;
  }
  if (!Md5::IsHex(version)) {
    if (log)
      Log::Error("BundleCache: \"" + std::string(shortPath) + "\": not an MD5 version: \"" +
                 std::string(version) + "\"");
    return std::nullopt;
  }
  return BundleCache::folder() / std::string(shortPath) / std::string(version);
}

}  // namespace

std::filesystem::path BundleCache::folder() {
  return std::filesystem::path(Application::persistentDataPath()) / kFolder;
}

bool BundleCache::ClearCache() {
  std::error_code ec;
  // A folder that does not exist is no error for remove_all, so clearing an empty cache succeeds.
  std::filesystem::remove_all(folder(), ec);
  if (ec) {
    Log::Error("BundleCache: cannot clear " + folder().string() + ": " + ec.message());
    return false;
  }
  return true;
}

// Looks only for the file, without hashing it; Open may still reject the copy.
bool BundleCache::IsCached(std::string_view shortPath, std::string_view version) {
  auto file = FileOf(shortPath, version, false);
  return file && File::Exists(*file) && !File::IsDirectory(*file);
}

std::shared_ptr<Bundle> BundleCache::Open(std::string_view shortPath, std::string_view version) {
  auto file = FileOf(shortPath, version, true);
  if (!file || File::IsDirectory(*file)) return nullptr;
  auto bytes = File::ReadAll(*file, Bundle::kMaxArchiveBytes);
  if (!bytes) return nullptr;
  // Removing the mismatched file makes IsCached answer false afterwards, so the bundle can be
  // fetched again.
  if (Md5::HexOf(*bytes) != version) {
    Log::Warning("BundleCache: \"" + std::string(shortPath) +
                 "\": the cached copy is damaged; removed");
    File::Remove(*file);
    return nullptr;
  }
  return Bundle::OpenBytes(std::move(*bytes), std::string(shortPath));
}

bool BundleCache::Store(std::string_view shortPath, std::string_view version,
                        std::string_view bytes) {
  auto file = FileOf(shortPath, version, true);
  if (!file) return false;
  std::string digest = Md5::HexOf(bytes);
  if (digest != version) {
    Log::Error("BundleCache: \"" + std::string(shortPath) + "\": the bytes have MD5 " + digest +
               ", not the version " + std::string(version) + "; not cached");
    return false;
  }
  std::filesystem::path dir = file->parent_path();
  // The new file is written before old ones are deleted, so a failed write leaves earlier versions
  // in place.
  if (!File::CreateDirectories(dir) || !File::WriteAtomic(*file, bytes)) return false;
  for (const std::string& name : File::List(dir))
    if (name != version && Md5::IsHex(name)) File::Remove(dir / name);
  return true;
}

}  // namespace engine
