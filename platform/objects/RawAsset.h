#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/AssetTraits.h"

namespace engine {

// The bytes of any asset file as they are (sound clips, texts, JSON read by hand).
class RawAsset {
 public:
  explicit RawAsset(std::string bytes) : bytes_(std::move(bytes)) {}
  const std::string& bytes() const { return bytes_; }
  // The bytes as text, without a leading UTF-8 byte-order mark.
  std::string_view text() const;

 private:
  std::string bytes_;
};

template <>
struct AssetTraits<RawAsset> {
  static bool Accepts(AssetKind) { return true; }
  static std::shared_ptr<RawAsset> Read(const AssetSource& source) {
    return std::make_shared<RawAsset>(std::string(source.bytes));
  }
};

}  // namespace engine
