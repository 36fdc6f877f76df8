/*
 * Paints the frames of an animation sheet into an atlas rectangle and writes the round grey mask
 * texture. A sheet's column and row counts come from the sprite's name alone, and one parser
 * serves both the name test and the painting, so the two agree on what a sheet is. Nothing is kept
 * between calls.
 */
#include "tools/samplegen/ToolkitArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace varnos::tools {

namespace {
// "sheet4x2" anywhere in the name gives 4 and 2.
bool SheetCounts(std::string_view name, int& columns, int& rows) {
  // Only the first "sheet" counts, and the row digits must reach the end of the name:
  // "runsheet4x2" gives 4 and 2, "sheet4x2b" fails.
  std::size_t at = name.find("sheet");
  if (at == std::string_view::npos) return false;
  std::string_view rest = name.substr(at + 5);
  std::size_t x = rest.find('x');
  if (x == std::string_view::npos) return false;
  auto parse = [](std::string_view digits, int& out) {
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // An empty or partly numeric count fails here, and the lower limit of 1 keeps PaintSheet from
    // dividing by zero.
    return ec == std::errc() && end == digits.data() + digits.size() && out >= 1 && out <= 16;
  };
  return parse(rest.substr(0, x), columns) && parse(rest.substr(x + 1), rows);
}
}  // namespace

bool ToolkitArt::IsSheet(std::string_view name) {
  int columns = 0, rows = 0;
  return SheetCounts(name, columns, rows);
}

bool ToolkitArt::PaintSheet(Canvas& canvas, const UiAtlasArt::Rect& r, std::string_view name) {
  int columns = 0, rows = 0;
  if (!SheetCounts(name, columns, rows)) return false;
  static const Canvas::Rgba palette[] = {
      {200, 70, 70, 255},  {220, 150, 50, 255}, {210, 200, 60, 255}, {80, 180, 90, 255},
      {60, 170, 200, 255}, {80, 100, 210, 255}, {150, 90, 200, 255}, {210, 100, 170, 255}};
  const int cw = r.width / columns, ch = r.height / rows;
  const int frames = columns * rows;
  for (int f = 0; f < frames; ++f) {
    int col = f % columns, rowFromBottom = f / columns;
    // Canvas rows run downwards, so the row is flipped: in a 4x2 sheet frame 0 starts at r.y + ch
    // and frame 5 lies in column 1 at r.y.
    int x = r.x + col * cw, y = r.y + (rows - 1 - rowFromBottom) * ch;
    canvas.Fill(x, y, cw, ch, palette[f % 8]);
    canvas.Frame(x, y, cw, ch, 1, {20, 20, 30, 255});
    // The disc goes once round the cell's centre over the frames.
    double a = 6.283185307179586 * f / frames;
    int radius = std::max(2, std::min(cw, ch) / 6);
    int cx = x + cw / 2 + static_cast<int>(std::lround(std::sin(a) * cw / 4.0));
    int cy = y + ch / 2 - static_cast<int>(std::lround(std::cos(a) * ch / 4.0));
    canvas.Disc(cx, cy, radius, {255, 255, 255, 255});
  }
  return true;
}

bool ToolkitArt::Write(const std::filesystem::path& resources) {
  const int size = 128;
  Canvas mask(size, size);
  // Radii of 38.4 and 57.6 pixels. The outer one is below the half size of 64, so the fade from
  // 255 to 96 ends before the picture's edge.
  const double inner = size * 0.3, outer = size * 0.45;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
      double t = std::clamp((d - inner) / (outer - inner), 0.0, 1.0);
      auto v = static_cast<std::uint8_t>(std::lround(255 - t * (255 - 96)));
      mask.Set(x, y, {v, v, v, 255});
    }
  }
  std::filesystem::path file = resources / "Textures" / "GrayMask.png";
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // An existing folder is no error, so ec is tested and not the call's result.
  if (ec || !mask.WritePng(file)) {
    std::fprintf(stderr, "samplegen: cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
}

}  // namespace varnos::tools
