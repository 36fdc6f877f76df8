#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Fields.h"
#include "platform/objects/Resources.h"

namespace engine {

// A serialized reference to an asset by resource path (a field of kind FieldKind::Asset): in a
// template `"clip": "Music/click"` loads the asset through Resources when the field is read.
template <AssetType T>
class AssetRef {
 public:
  AssetRef() = default;

  const std::string& path() const { return path_; }
  const T* get() const { return asset_.get(); }
  const T* operator->() const { return asset_.get(); }
  explicit operator bool() const { return asset_ != nullptr; }
  const std::shared_ptr<const T>& shared() const { return asset_; }

  // Loads the asset; an empty path clears. False (and empty) when there is no such asset.
  bool Load(std::string_view path) {
    path_ = path;
    asset_ = path.empty() ? nullptr : Resources::Load<T>(path);
    if (!asset_) path_.clear();
    return path.empty() || asset_ != nullptr;
  }
  void Reset() {
    path_.clear();
    asset_.reset();
  }

 private:
  std::string path_;
  std::shared_ptr<const T> asset_;
};

template <class T>
struct FieldTraits<AssetRef<T>> {
  static inline const FieldOps ops = [] {
    FieldOps o;
    o.assetPath = [](const void* p) { return static_cast<const AssetRef<T>*>(p)->path(); };
    o.loadAsset = [](void* p, std::string_view path) {
      return static_cast<AssetRef<T>*>(p)->Load(path);
    };
    o.assign = [](void* dst, const void* src) {
      *static_cast<AssetRef<T>*>(dst) = *static_cast<const AssetRef<T>*>(src);
    };
    return o;
  }();
  static FieldRef Make(AssetRef<T>& v) { return {FieldKind::Asset, &v, &ops}; }
};

}  // namespace engine
