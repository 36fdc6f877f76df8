#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/objects/AssetTraits.h"
#include "platform/objects/SceneSource.h"

struct zip;

namespace engine {

// An asset bundle: a zip archive (extension ".bundle") of asset files, opened from a file or
// from downloaded bytes. Entries are named as files are (AssetPath.h): "MobTable.json" is the
// data asset "MobTable", "Town.scene.json" the scene "Town". A bundle is untrusted input: one
// that is no readable zip, is truncated, or holds an entry whose name is unsafe, repeated,
// encrypted or too large is refused whole (logged). Assets are read on first load and shared;
// loading the same name and type again gives the same object. Unload closes the archive and
// keeps the assets already loaded alive for whoever holds them. A bundle with scenes is a
// scene source of SceneManager while it is loaded. Main thread only.
class Bundle : public SceneSource {
 public:
  static constexpr const char* kExtension = ".bundle";
  static constexpr std::size_t kMaxEntries = 65536;
  static constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{64} << 20;
  static constexpr std::uint64_t kMaxArchiveBytes = std::uint64_t{512} << 20;

  template <class T>
  struct Named {
    std::string name;
    std::shared_ptr<const T> asset;
  };

  // nullptr (logged) when the file cannot be read or is refused.
  static std::shared_ptr<Bundle> OpenFile(const std::filesystem::path& file);
  // `name` says where the bytes came from in messages ("config/configpackage.bundle").
  static std::shared_ptr<Bundle> OpenBytes(std::string bytes, std::string name);

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle() override;

  const std::string& name() const { return name_; }
  bool loaded() const { return zip_ != nullptr; }
  // Asset names in bundle order (a name appears once per entry).
  std::vector<std::string> assetNames() const;
  bool Contains(std::string_view asset) const;
  std::vector<std::string> sceneNames() const;

  // The first entry of that name whose kind T accepts; nullptr when there is none (not logged),
  // when it cannot be read or after Unload (both logged).
  template <AssetType T>
  std::shared_ptr<const T> LoadAsset(std::string_view asset) {
    return std::static_pointer_cast<const T>(LoadAny(asset, AssetReaderOf<T>()));
  }
  // Every entry whose kind T accepts, in bundle order; unreadable ones are logged and left out.
  template <AssetType T>
  std::vector<Named<T>> LoadAllAssets() {
    std::vector<Named<T>> out;
    for (auto& [name, asset] : LoadAllAny(AssetReaderOf<T>()))
      out.push_back({std::move(name), std::static_pointer_cast<const T>(asset)});
    return out;
  }

  void Unload();

  // The scene of that bare name ("Dungeon" for "Maps/Dungeon.scene.json"), first in bundle order.
  std::shared_ptr<const Template> FindScene(std::string_view name) override;

 private:
  struct Entry {
    std::string path;
    AssetPath::NameAndKind parts;
    std::uint64_t index;
    std::uint64_t size;
  };

  Bundle() = default;
  bool Open(std::string bytes, std::string name);
  std::shared_ptr<const void> LoadAny(std::string_view asset, const AssetReader& reader);
  std::vector<std::pair<std::string, std::shared_ptr<const void>>> LoadAllAny(
      const AssetReader& reader);
  std::shared_ptr<const void> LoadEntry(std::size_t i, const AssetReader& reader);
  std::optional<std::string> ReadEntry(const Entry& entry);

  std::string name_;
  std::string bytes_;
  ::zip* zip_ = nullptr;
  std::vector<Entry> entries_;
  std::map<std::pair<std::size_t, std::type_index>, std::shared_ptr<const void>> loaded_;
};

}  // namespace engine
