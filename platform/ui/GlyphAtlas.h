#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Vector2.h"
#include "platform/render/Texture2D.h"

namespace engine {

// The images of one font's glyphs, packed in shelves on one texture (white, the coverage in
// alpha) for a drawing back end. Glyphs are never moved once placed, so texture coordinates
// handed out stay valid; when the texture is full further glyphs get none.
class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;

  GlyphAtlas();

  // Copies a coverage bitmap (rows top first, `pitch` bytes apart) in; its place on the texture
  // in pixels from the bottom-left, or false when it does not fit.
  bool Add(int width, int height, const unsigned char* rows, int pitch, int& x, int& y);
  const Texture2D* texture() const { return texture_.get(); }
  bool full() const { return full_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine
