#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Vector2.h"
#include "platform/render/Texture2D.h"

namespace engine {

// The images of one font's glyphs, packed in shelves on one texture (white, the coverage in
// alpha) for a drawing back end. A full texture grows by a page (kSize rows on top) up to
// kMaxHeight. Glyphs never move in pixels, but a growth changes what a texture coordinate
// names: growths() counts them, so that texture coordinates handed out before can be renewed.
// Once the last page is full further glyphs get none.
class GlyphAtlas {
 public:
  // The width, and the height of a page.
  static constexpr int kSize = 1024;
  static constexpr int kMaxHeight = Texture2D::kMaxSize;

  GlyphAtlas();

  // Copies a coverage bitmap (rows top first, `pitch` bytes apart) in; its place on the texture
  // in pixels from the bottom-left, or false when it does not fit.
  bool Add(int width, int height, const unsigned char* rows, int pitch, int& x, int& y);
  const Texture2D* texture() const { return texture_.get(); }
  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  std::uint32_t growths() const { return growths_; }
  bool full() const { return full_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
  std::uint32_t growths_ = 0;
  bool full_ = false;
};

}  // namespace engine
