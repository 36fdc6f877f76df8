/*
 * Packs glyph bitmaps left to right on shelves, opens a new shelf above when a row runs out of
 * width, and adds a page of height when a shelf would pass the top. Placed glyphs are not moved or
 * freed.
 */
#include "platform/ui/GlyphAtlas.h"

#include "platform/base/Log.h"

namespace engine {

namespace {
// Empty pixels between glyphs, so that filtering never blends in a neighbour.
constexpr int kGap = 1;
}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture2D>(kSize, kSize)) {
  texture_->SetName("glyph atlas");
}

bool GlyphAtlas::Add(int width, int height, const unsigned char* rows, int pitch, int& x, int& y) {
  if (width <= 0 || height <= 0 || width + 2 * kGap > kSize || height + 2 * kGap > kSize)
    return false;
  // With shelfX_ at 1000, a glyph 30 wide would need 1031 of 1024 columns, so it starts a new
  // shelf above the tallest glyph of this one.
  if (shelfX_ + width + kGap > kSize) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = kGap;
    shelfHeight_ = 0;
  }
  while (shelfY_ + height + kGap > texture_->height()) {
    if (texture_->height() + kSize > kMaxHeight) {
      // The flag limits the warning to one; each call still tests its own height.
      if (!full_) Log::Warning("Glyph atlas full: later glyphs are measured but not drawn");
      full_ = true;
      return false;
    }
    texture_->Resize(kSize, texture_->height() + kSize);
    ++growths_;
  }
  x = shelfX_;
  y = shelfY_;
  for (int r = 0; r < height; ++r) {
    const unsigned char* row = rows + static_cast<std::ptrdiff_t>(r) * pitch;
    // The texture's rows run bottom first.
    int ty = y + height - 1 - r;
    for (int c = 0; c < width; ++c) texture_->SetPixel(x + c, ty, Color32(255, 255, 255, row[c]));
  }
  shelfX_ += width + kGap;
  if (height > shelfHeight_) shelfHeight_ = height;
  return true;
}

}  // namespace engine
