/*
 * Keeps a picture as a flat array of four bytes a pixel and writes it out as a PNG. Fill and Disc
 * put their pixels down through Set, and Frame and Text go through Fill, so the bounds check in
 * Set is the one place where drawing is clipped. Text gets its shapes from Glyph as bit patterns
 * and turns each set bit into a small square.
 */
#include "tools/samplegen/Canvas.h"

#include <png.h>

#include <cstring>

namespace varnos::tools {

namespace {

// Five rows of three dots each, top first, as 15 bits read from the highest.
std::uint16_t Glyph(char ch) {
  // In a row 4 is the left dot, 2 the middle and 1 the right. 'A' begins 2, 5, 7: a middle dot,
  // two outer dots, a full bar.
  auto rows = [](int a, int b, int c, int d, int e) {
    return static_cast<std::uint16_t>(a << 12 | b << 9 | c << 6 | d << 3 | e);
  };
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  switch (ch) {
    case 'A':
      return rows(2, 5, 7, 5, 5);
    case 'B':
      return rows(6, 5, 6, 5, 6);
    case 'C':
      return rows(3, 4, 4, 4, 3);
    case 'D':
      return rows(6, 5, 5, 5, 6);
    case 'E':
      return rows(7, 4, 6, 4, 7);
    case 'F':
      return rows(7, 4, 6, 4, 4);
    case 'G':
      return rows(3, 4, 5, 5, 3);
    case 'H':
      return rows(5, 5, 7, 5, 5);
    case 'I':
      return rows(7, 2, 2, 2, 7);
    case 'J':
      return rows(1, 1, 1, 5, 2);
    case 'K':
      return rows(5, 5, 6, 5, 5);
    case 'L':
      return rows(4, 4, 4, 4, 7);
    case 'M':
      return rows(5, 7, 7, 5, 5);
    case 'N':
      return rows(6, 5, 5, 5, 5);
    case 'O':
      return rows(2, 5, 5, 5, 2);
    case 'P':
      return rows(6, 5, 6, 4, 4);
    case 'Q':
      return rows(2, 5, 5, 6, 3);
    case 'R':
      return rows(6, 5, 6, 5, 5);
    case 'S':
      return rows(3, 4, 2, 1, 6);
    case 'T':
      return rows(7, 2, 2, 2, 2);
    case 'U':
      return rows(5, 5, 5, 5, 7);
    case 'V':
      return rows(5, 5, 5, 5, 2);
    case 'W':
      return rows(5, 5, 7, 7, 5);
    case 'X':
      return rows(5, 5, 2, 5, 5);
    case 'Y':
      return rows(5, 5, 2, 2, 2);
    case 'Z':
      return rows(7, 1, 2, 4, 7);
    case '0':
      return rows(7, 5, 5, 5, 7);
    case '1':
      return rows(2, 6, 2, 2, 7);
    case '2':
      return rows(6, 1, 2, 4, 7);
    case '3':
      return rows(6, 1, 2, 1, 6);
    case '4':
      return rows(5, 5, 7, 1, 1);
    case '5':
      return rows(7, 4, 6, 1, 6);
    case '6':
      return rows(3, 4, 7, 5, 7);
    case '7':
      return rows(7, 1, 2, 2, 2);
    case '8':
      return rows(7, 5, 7, 5, 7);
    case '9':
      return rows(7, 5, 7, 1, 6);
    case '_':
      return rows(0, 0, 0, 0, 7);
    case '-':
      return rows(0, 0, 7, 0, 0);
    case '.':
      return rows(0, 0, 0, 0, 2);
    case ' ':
      return 0;
    default:
      return rows(7, 5, 5, 5, 7);
  }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

// Outside the picture this gives transparent black, the same as a pixel that was never drawn.
Canvas::Rgba Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Replaces all four channels and blends nothing: a half-transparent colour also sets the alpha of
// what lay there, and a clear one erases it.
void Canvas::Set(int x, int y, Rgba c) {
  // Tested before the index is worked out, since a negative y would wrap as a size_t and an x past
  // the width would land in the next row.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Canvas::Fill(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

// The bars overlap in the corners, which does not show because Set overwrites.
void Canvas::Frame(int x, int y, int w, int h, int thickness, Rgba c) {
  Fill(x, y, w, thickness, c);
  Fill(x, y + h - thickness, w, thickness, c);
  Fill(x, y, thickness, h, c);
  Fill(x + w - thickness, y, thickness, h, c);
}

void Canvas::Disc(int cx, int cy, int radius, Rgba c) {
  for (int j = -radius; j <= radius; ++j)
    for (int i = -radius; i <= radius; ++i)
      if (i * i + j * j <= radius * radius) Set(cx + i, cy + j, c);
}

int Canvas::TextWidth(std::string_view text, int scale) {
  // Each letter takes 4 dots and the last one's gap comes off: two letters at scale 4 give 2 * 4 *
  // 4 - 4 = 28 pixels. Empty text is set apart, as the formula would give -scale.
  return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale;
}

void Canvas::Text(int x, int y, std::string_view text, int scale, Rgba c) {
  for (char ch : text) {
    std::uint16_t g = Glyph(ch);
    // Bit 14 is the top left dot and bit 0 the bottom right; row 1, column 2 is bit 14 - 5 = 9.
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (g >> (14 - (row * 3 + col)) & 1)
          Fill(x + col * scale, y + row * scale, scale, scale, c);
    x += 4 * scale;
  }
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
  png_image image;
  // libpng wants the struct zeroed and its version set before use.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  // The stride of 0 tells libpng that the rows are tightly packed, as pixels_ holds them.
  bool ok = png_image_write_to_file(&image, file.string().c_str(), 0, pixels_.data(), 0, nullptr);
  png_image_free(&image);
  return ok;
}

}  // namespace varnos::tools
