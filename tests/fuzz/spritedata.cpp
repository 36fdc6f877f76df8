// Arbitrary bytes as a sprite collection (first byte even) or a sprite clip library (odd), then
// every lookup of the result.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/sprite/SpriteAnimation.h"
#include "platform/sprite/SpriteCollectionData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetStderr(false);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  engine::AssetSource source{bytes, "fuzz", engine::AssetKind::Data};
  if (data[0] % 2 == 0) {
    auto c = engine::AssetTraits<engine::SpriteCollectionData>::Read(source);
    if (!c) return 0;
    for (int i = -1; i <= c->Count(); ++i) {
      if (const engine::SpriteDefinition* d = c->Definition(i)) {
        c->GetSpriteIdByName(d->name);
        for (std::int32_t index : d->indices)
          (void)d->positions.at(static_cast<std::size_t>(index));
        (void)d->uvs.size();
      }
    }
    c->FirstValidDefinitionIndex();
  } else {
    auto lib = engine::AssetTraits<engine::SpriteAnimation>::Read(source);
    if (!lib) return 0;
    for (const auto& clip : lib->clips) {
      lib->GetClipByName(clip.name);
      (void)clip.duration();
    }
  }
  return 0;
}
