#include "platform/objects/Resources.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, std::string, std::type_index>;  // folder, path, type

struct Cache {
  std::map<Key, std::shared_ptr<const void>> assets;
  std::set<Key> loading;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::filesystem::path Resources::folder() {
  return std::filesystem::path(Application::packagedAssetsPath()) / kFolder;
}

std::shared_ptr<const void> Resources::LoadAny(std::string_view path, const AssetReader& reader) {
  if (!AssetPath::IsSafe(path)) {
    Log::Error("Resources: not a valid resource path: \"" + std::string(path) + "\"");
    return nullptr;
  }
  const std::filesystem::path root = folder();
  Cache& cache = TheCache();
  Key key{root.string(), std::string(path), reader.type};
  if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;
  if (cache.loading.contains(key)) {
    Log::Error("Resources: \"" + std::string(path) + "\" refers to itself while it loads");
    return nullptr;
  }

  std::filesystem::path relative(path);
  std::filesystem::path dir = root / relative.parent_path();
  std::string stem = relative.filename().string();
  for (const std::string& entry : File::List(dir)) {
    AssetPath::NameAndKind parts = AssetPath::Split(entry);
    if (parts.name != stem || !reader.accepts(parts.kind)) continue;
    std::filesystem::path file = dir / entry;
    if (File::IsDirectory(file)) continue;
    auto bytes = File::ReadAll(file);
    if (!bytes) continue;
    std::string origin = std::string(kFolder) + "/" + std::string(path);
    struct Loading {
      std::set<Key>& set;
      const Key& key;
      Loading(std::set<Key>& s, const Key& k) : set(s), key(k) { set.insert(key); }
      ~Loading() { set.erase(key); }
    } loading(cache.loading, key);
    std::shared_ptr<const void> asset = reader.read({*bytes, origin, parts.kind});
    if (asset) cache.assets[key] = asset;
    return asset;
  }
  return nullptr;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  Cache& cache = TheCache();
  // Releasing one asset can release the last hold on another, so repeat until nothing changes.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto it = cache.assets.begin(); it != cache.assets.end();) {
      if (it->second.use_count() == 1) {
        it = cache.assets.erase(it);
        changed = true;
      } else {
        ++it;
      }
    }
  }
  auto op = std::make_shared<AsyncOperation>();
  op->Complete();
  return op;
}

}  // namespace engine
