#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color32.h"
#include "platform/objects/AssetTraits.h"
#include "platform/render/Texture.h"

namespace engine {

// An image with its pixels kept (RGBA, 8 bits a channel, rows bottom first as texture
// coordinates run) for a drawing back end. Read from PNG files.
class Texture2D final : public Texture {
 public:
  static constexpr int kMaxSize = 8192;

  Texture2D(int width, int height);

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  // A new size (clamped to [1, kMaxSize]); the pixels keep their place from the bottom-left,
  // new ones are clear.
  void Resize(int width, int height);
  // Counts pixel writes, so that a back end holding a copy knows when to refresh it.
  std::uint32_t revision() const { return revision_; }
  // Distinct for every texture the process makes, so that a texture made where a dead one lived
  // is not taken for it.
  std::uint64_t serial() const { return serial_; }

  // Decodes a PNG image; nullptr (logged with origin) when it is not one, or larger than
  // kMaxSize on a side.
  static std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, std::string_view origin);
  // The pixels as a PNG file's bytes; empty (logged) when they cannot be encoded.
  std::string EncodeToPNG() const;

 private:
  std::vector<std::uint8_t> pixels_;
  std::uint32_t revision_ = 0;
  std::uint64_t serial_;
};

// "Foo.png" under a resource folder: Resources::Load<Texture2D>("Foo").
template <>
struct AssetTraits<Texture2D> {
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Bytes; }
  static std::shared_ptr<Texture2D> Read(const AssetSource& source);
};

}  // namespace engine
