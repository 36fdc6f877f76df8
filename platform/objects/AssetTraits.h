#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/AssetPath.h"
#include "platform/objects/Fields.h"
#include "platform/objects/JsonFields.h"

namespace engine {

// An asset's bytes as found in a folder or a bundle, and where they came from (for messages:
// "Resources/UIPrefab/LoginWindow", "config/configpackage.bundle:MobTable").
struct AssetSource {
  std::string_view bytes;
  std::string_view origin;
  AssetKind kind;
};

// The asset-type registry: how a class is read from an asset file. A specialization gives
//   static bool Accepts(AssetKind kind);                 the kinds of file that hold a T
//   static std::shared_ptr<T> Read(const AssetSource&);  the asset, or nullptr (logged)
// This header covers every plain class with `Reflect(Fields&)`: a JSON data asset (a ".json"
// file) is read into a new T through JsonFields (tables, curves, language packs, layouts...).
// RawAsset.h (any file, as bytes) and Template.h (".template.json", ".scene.json") add theirs;
// later asset classes add their own specialization next to the class.
template <class T>
struct AssetTraits;

template <class T>
concept AssetType = requires(const AssetSource& s, AssetKind k) {
  { AssetTraits<T>::Accepts(k) } -> std::convertible_to<bool>;
  { AssetTraits<T>::Read(s) } -> std::convertible_to<std::shared_ptr<T>>;
};

namespace detail {
// Parses the source as a JSON object and hands it to `read`; false (logged) when it is not one.
bool ReadJsonAsset(const AssetSource& source,
                   const std::function<void(JsonFields&, const nlohmann::json&)>& read);

// A new T read from a JSON data asset: straight from the text, or, when that meets anything it
// does not take, again through the document, which logs what is wrong. nullptr when the text is
// no JSON object.
template <class T>
std::shared_ptr<T> ReadJsonData(const AssetSource& source) {
  auto asset = std::make_shared<T>();
  if (JsonFields::ReadDirect(source.bytes, *asset)) return asset;
  asset = std::make_shared<T>();
  bool ok = ReadJsonAsset(source, [&asset](JsonFields& reader, const nlohmann::json& json) {
    reader.Read(json, *asset);
  });
  return ok ? asset : nullptr;
}
}  // namespace detail

template <class T>
requires Reflectable<T> &&
    (!std::is_base_of_v<Weakable, T>)&&std::is_default_constructible_v<T> struct AssetTraits<T> {
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Data; }
  static std::shared_ptr<T> Read(const AssetSource& source) {
    return detail::ReadJsonData<T>(source);
  }
};

// Type-erased form of AssetTraits<T>, for the loaders that cache assets of any type.
struct AssetReader {
  std::type_index type;
  bool (*accepts)(AssetKind);
  std::shared_ptr<const void> (*read)(const AssetSource&);
};

template <AssetType T>
AssetReader AssetReaderOf() {
  return {
      typeid(T), [](AssetKind k) -> bool { return AssetTraits<T>::Accepts(k); },
      [](const AssetSource& s) -> std::shared_ptr<const void> { return AssetTraits<T>::Read(s); }};
}

}  // namespace engine
