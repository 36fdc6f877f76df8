#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace varnos::tools {

// An RGBA picture to draw sample art on: rows top first, as PNG stores them. Drawing outside
// the picture is clipped.
class Canvas {
 public:
  struct Rgba {
    std::uint8_t r, g, b, a;
  };

  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba At(int x, int y) const;

  void Set(int x, int y, Rgba c);
  void Fill(int x, int y, int w, int h, Rgba c);
  // A rectangle's outline, `thickness` pixels inside it.
  void Frame(int x, int y, int w, int h, int thickness, Rgba c);
  void Disc(int cx, int cy, int radius, Rgba c);
  // Upper-case letters, digits, '_', '-', '.' and blanks of the built-in 3 by 5 font (lower case
  // drawn as upper case, anything else as a box), `scale` pixels a dot, one dot between
  // letters; (x, y) the top-left corner.
  void Text(int x, int y, std::string_view text, int scale, Rgba c);
  static int TextWidth(std::string_view text, int scale);

  // False when the file cannot be written.
  bool WritePng(const std::filesystem::path& file) const;

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace varnos::tools
