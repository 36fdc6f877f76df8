/*
 * Loads clip libraries by name, checks them and looks up their clips. Reading parses the JSON and
 * runs Validate before the library is handed out, so players can rely on its clip rules. The field
 * operations at the end let a component store a library as its resource path.
 */
#include "platform/sprite/SpriteAnimation.h"

#include <cmath>

#include "platform/base/AssetPath.h"
#include "platform/base/Log.h"
#include "platform/objects/Resources.h"

namespace engine {

std::shared_ptr<const SpriteAnimation> SpriteAnimation::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  return Resources::Load<SpriteAnimation>(std::string(kFolder) + std::string(name));
}

// The first clip of that name wins. The pointer leads into clips, so it lasts no longer than the
// library and its unchanged vector.
const SpriteAnimationClip* SpriteAnimation::GetClipByName(std::string_view name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const SpriteAnimationClip* SpriteAnimation::GetClipById(int id) const {
  if (id < 0 || id >= static_cast<int>(clips.size())) return nullptr;
  return &clips[static_cast<std::size_t>(id)];
}

int SpriteAnimation::GetClipIdByName(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

void SpriteAnimation::Validate(std::string_view origin) {
  std::string_view folder = "Resources/";
  path_ = origin.starts_with(folder) ? std::string(origin.substr(folder.size())) : std::string();
  for (auto& c : clips) {
    const char* fault = nullptr;
    // Written as a negated range so that NaN fails too.
    if (!(c.fps > 0 && c.fps < 1000)) fault = "frame rate";
    // A loop start below the frame count leaves SpriteAnimator at least one frame to loop over, so
    // its remainder is not taken by 0.
    if (c.loopStart < 0 || (!c.frames.empty() && c.loopStart >= static_cast<int>(c.frames.size())))
      fault = "loop start";
    for (const auto& f : c.frames)
      if (!f.collection.empty() && !AssetPath::IsSafe(f.collection)) fault = "collection name";
    if (!fault) continue;
    Log::Error(std::string(origin) + ": clip '" + c.name + "' skipped: bad " + fault);
    // Emptied in place, not erased: the clips after it keep their ids. The log line comes first
    // because this clears the name.
    c = SpriteAnimationClip();
  }
}

std::shared_ptr<SpriteAnimation> AssetTraits<SpriteAnimation>::Read(const AssetSource& source) {
  auto asset = detail::ReadJsonData<SpriteAnimation>(source);
  if (!asset) return nullptr;
  asset->Validate(source.origin);
  return asset;
}

const FieldOps FieldTraits<std::shared_ptr<const SpriteAnimation>>::ops = [] {
  using Ptr = std::shared_ptr<const SpriteAnimation>;
  FieldOps o;
  o.typeName = "SpriteAnimation";
  o.assetPath = [](const void* p) {
    const auto& a = *static_cast<const Ptr*>(p);
    return a ? a->path() : std::string();
  };
  o.loadAsset = [](void* p, std::string_view path) {
    auto& a = *static_cast<Ptr*>(p);
    // An empty path clears the field and counts as success; a failed load also leaves it null but
    // returns false.
    a = path.empty() ? nullptr : Resources::Load<SpriteAnimation>(path);
    return path.empty() || a != nullptr;
  };
  o.assign = [](void* dst, const void* src) {
    *static_cast<Ptr*>(dst) = *static_cast<const Ptr*>(src);
  };
  return o;
}();

}  // namespace engine
