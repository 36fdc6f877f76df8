#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/base/AsyncOperation.h"
#include "platform/objects/AssetTraits.h"

namespace engine {

// Assets by resource path, from the "Resources" folder of the packaged assets
// (Application::packagedAssetsPath()). Typed through the asset-type registry (AssetTraits.h):
//
//   auto window = engine::Resources::Load<engine::Template>("UIPrefab/LoginWindow");
//   if (window) engine::GameObject* w = window->Instantiate(parent);   // a new copy each time
//   auto texts = engine::Resources::Load<GameLanguageTable>("LocalLanguage/Chinese");  // JSON data
//   auto clip = engine::Resources::Load<engine::RawAsset>("Music/click");              // bytes
//
// A path names a file without its extension ("Stage/LaunchStage" is the file
// "Resources/Stage/LaunchStage.template.json"); of several files with that name, the first in
// name order whose kind the type accepts is read. Loaded assets are shared and read-only: the
// same path and type give the same object until UnloadUnusedAssets releases those that nobody
// holds. A missing asset gives nullptr and is not an error; an unsafe path (AssetPath::IsSafe)
// or an unreadable file is logged and gives nullptr too. Main thread only.
class Resources {
 public:
  static constexpr const char* kFolder = "Resources";

  static std::filesystem::path folder();

  template <AssetType T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(LoadAny(path, AssetReaderOf<T>()));
  }

  // Forgets every loaded asset that only this cache still holds. Done when it returns.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

 private:
  static std::shared_ptr<const void> LoadAny(std::string_view path, const AssetReader& reader);
};

}  // namespace engine
