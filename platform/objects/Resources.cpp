#include "platform/objects/Resources.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

// The packaged folder, the path and the type of an asset. Found by views, so that a lookup of
// a loaded asset makes no strings.
using Key = std::tuple<std::string, std::string, std::type_index>;
using KeyView = std::tuple<std::string_view, std::string_view, std::type_index>;
struct KeyLess {
  using is_transparent = void;
  static KeyView View(const Key& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
  static const KeyView& View(const KeyView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return View(a) < View(b);
  }
};

struct Cache {
  std::map<Key, std::shared_ptr<const void>, KeyLess> assets;
  std::set<Key, KeyLess> loading;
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
  // Kept between calls for its room; a load that loads others inside it copies it first (key).
  static std::string packaged;
  Application::PackagedAssetsPath(packaged);
  Cache& cache = TheCache();
  if (auto it = cache.assets.find(KeyView{packaged, path, reader.type}); it != cache.assets.end())
    return it->second;
  Key key{packaged, std::string(path), reader.type};
  if (cache.loading.contains(key)) {
    Log::Error("Resources: \"" + std::string(path) + "\" refers to itself while it loads");
    return nullptr;
  }

  const std::filesystem::path root = folder();
  std::filesystem::path relative(path);
  std::filesystem::path dir = root / relative.parent_path();
  std::string stem = relative.filename().string();
  // The first readable file of the name whose kind the type takes.
  auto read = [&](const std::string& entry,
                  AssetKind kind) -> std::optional<std::shared_ptr<const void>> {
    std::filesystem::path file = dir / entry;
    if (File::IsDirectory(file)) return std::nullopt;
    auto bytes = File::ReadAll(file);
    if (!bytes) return std::nullopt;
    std::string origin = std::string(kFolder) + "/" + std::string(path);
    struct Loading {
      std::set<Key, KeyLess>& set;
      const Key& key;
      Loading(std::set<Key, KeyLess>& s, const Key& k) : set(s), key(k) { set.insert(key); }
      ~Loading() { set.erase(key); }
    } loading(cache.loading, key);
    std::shared_ptr<const void> asset = reader.read({*bytes, origin, kind});
    if (asset) cache.assets[key] = asset;
    return asset;
  };
  if (!reader.accepts(AssetKind::Bytes)) {
    // Only a few names can hold such an asset: try them rather than list the folder. A name
    // with a dot of its own names no asset (the kind starts at its first dot).
    if (stem.find('.') != std::string::npos) return nullptr;
    for (const AssetPath::Extension& e : AssetPath::kExtensions) {
      if (!reader.accepts(e.kind)) continue;
      if (auto asset = read(stem + std::string(e.text), e.kind)) return *asset;
    }
    return nullptr;
  }
  for (const std::string& entry : File::List(dir)) {
    AssetPath::NameAndKind parts = AssetPath::Split(entry);
    if (parts.name != stem || !reader.accepts(parts.kind)) continue;
    if (auto asset = read(entry, parts.kind)) return *asset;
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
