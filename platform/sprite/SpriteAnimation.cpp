#include "platform/sprite/SpriteAnimation.h"

#include <cmath>

#include "platform/engine/AssetPath.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {

std::shared_ptr<const SpriteAnimation> SpriteAnimation::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  return Resources::Load<SpriteAnimation>(std::string(kFolder) + std::string(name));
}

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
  for (auto& c : clips) {
    const char* fault = nullptr;
    if (!(c.fps > 0 && c.fps < 1000)) fault = "frame rate";
    if (c.loopStart < 0 || (!c.frames.empty() && c.loopStart >= static_cast<int>(c.frames.size())))
      fault = "loop start";
    for (const auto& f : c.frames)
      if (!f.collection.empty() && !AssetPath::IsSafe(f.collection)) fault = "collection name";
    if (!fault) continue;
    Log::Error(std::string(origin) + ": clip '" + c.name + "' skipped: bad " + fault);
    c = SpriteAnimationClip();
  }
}

std::shared_ptr<SpriteAnimation> AssetTraits<SpriteAnimation>::Read(const AssetSource& source) {
  auto asset = std::make_shared<SpriteAnimation>();
  bool ok = detail::ReadJsonAsset(
      source, [&asset](JsonFields& r, const nlohmann::json& json) { r.Read(json, *asset); });
  if (!ok) return nullptr;
  asset->Validate(source.origin);
  return asset;
}

}  // namespace engine
