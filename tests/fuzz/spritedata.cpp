// Arbitrary bytes as a sprite collection (first byte even) or a sprite clip library (odd), then
// every lookup of the result; a collection is also built as a plain, a clipped and a sliced
// sprite for each of its definitions.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/sprite/ClippedSprite.h"
#include "platform/sprite/SlicedSprite.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteAnimation.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "platform/sprite/SpriteQuad.h"

namespace {

struct Stage {
  engine::Runtime runtime{std::make_shared<engine::ManualClock>()};
  engine::Sprite* plain = engine::GameObject::Create("plain")->AddComponent<engine::Sprite>();
  engine::ClippedSprite* clipped =
      engine::GameObject::Create("clipped")->AddComponent<engine::ClippedSprite>();
  engine::SlicedSprite* sliced =
      engine::GameObject::Create("sliced")->AddComponent<engine::SlicedSprite>();
  Stage() {
    clipped->SetClip(engine::Vector2(0.25f, 0.1f), engine::Vector2(0.8f, 0.9f));
    sliced->SetDimensions(engine::Vector2(3, 2));
    sliced->SetBorder(0.3f, 0.2f, 0.3f, 0.2f);
  }
};

void Collection(std::string_view bytes) {
  static Stage* stage = [] {
    engine::Log::SetStderr(false);
    return new Stage();
  }();
  engine::AssetSource source{bytes, "fuzz", engine::AssetKind::Data};
  auto c = engine::AssetTraits<engine::SpriteCollectionData>::Read(source);
  if (!c) return;
  for (int i = -1; i <= c->Count(); ++i) {
    if (const engine::SpriteDefinition* d = c->Definition(i)) {
      c->GetSpriteIdByName(d->name);
      for (std::int32_t index : d->indices) (void)d->positions.at(static_cast<std::size_t>(index));
      engine::SpriteQuad q;
      if (engine::SpriteQuad::Of(*d, q)) (void)q.UvAt(0.5f, 0.5f);
    }
  }
  c->FirstValidDefinitionIndex();
  // A few sprites at most: a large collection must not make one input slow.
  int shown = 0;
  for (int i = 0; i < c->Count() && shown < 8; ++i) {
    if (!c->IsValidSpriteId(i)) continue;
    ++shown;
    stage->plain->SetSprite(c, i);
    stage->clipped->SetSprite(c, i);
    stage->sliced->SetSprite(c, i);
  }
  // The sprites let go of the collection before the next input.
  stage->plain->SetSprite(nullptr, 0);
  stage->clipped->SetSprite(nullptr, 0);
  stage->sliced->SetSprite(nullptr, 0);
}

void Library(std::string_view bytes) {
  engine::AssetSource source{bytes, "fuzz", engine::AssetKind::Data};
  auto lib = engine::AssetTraits<engine::SpriteAnimation>::Read(source);
  if (!lib) return;
  for (std::size_t i = 0; i < lib->clips.size(); ++i) {
    const auto& clip = lib->clips[i];
    if (lib->GetClipByName(clip.name) == nullptr) __builtin_trap();
    (void)lib->GetClipById(static_cast<int>(i));
    (void)clip.duration();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  engine::Log::SetStderr(false);
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    Collection(bytes);
  else
    Library(bytes);
  return 0;
}
