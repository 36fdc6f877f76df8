#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/AssetTraits.h"
#include "platform/sprite/SpriteAnimationClip.h"

namespace engine {

// A clip library, "SpriteAnimation/<name>.json": {"clips": [clip, ...]}.
class SpriteAnimation {
 public:
  static constexpr const char* kFolder = "SpriteAnimation/";
  std::vector<SpriteAnimationClip> clips;

  static std::shared_ptr<const SpriteAnimation> Find(std::string_view name);
  // nullptr when missing.
  const SpriteAnimationClip* GetClipByName(std::string_view name) const;
  const SpriteAnimationClip* GetClipById(int id) const;
  int GetClipIdByName(std::string_view name) const;

  void Reflect(Fields& f) { f("clips", clips); }
  // Clips with a frame rate that is not a positive number below 1000, a loop start outside their
  // frames or a frame of an unsafe collection name are logged and emptied.
  void Validate(std::string_view origin);
  // The resource path it was loaded from ("SpriteAnimation/Chest"), else empty.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

template <>
struct AssetTraits<SpriteAnimation> {
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Data; }
  static std::shared_ptr<SpriteAnimation> Read(const AssetSource& source);
};

// A library field names the library by resource path; a copy shares the library itself, also
// one that was set in code.
template <>
struct FieldTraits<std::shared_ptr<const SpriteAnimation>> {
  static const FieldOps ops;
  static FieldRef Make(std::shared_ptr<const SpriteAnimation>& v) {
    return {FieldKind::Asset, &v, &ops};
  }
};

}  // namespace engine
