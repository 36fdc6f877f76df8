#include "tools/samplegen/UiAtlasArt.h"

#include "tools/samplegen/ToolkitArt.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/base/AssetPath.h"

namespace varnos::tools {

namespace {

using Rgba = Canvas::Rgba;

bool Fail(const std::string& message) {
  std::fprintf(stderr, "samplegen: %s\n", message.c_str());
  return false;
}

bool Has(std::string_view name, std::string_view part) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(part) != std::string::npos;
}

// The thinnest border the slicing keeps (0 when the sprite is not sliced).
int ThinnestBorder(const UiAtlasArt::Rect& r) {
  int thinnest = 0;
  for (int b : {r.borderLeft, r.borderRight, r.borderTop, r.borderBottom})
    if (b > 0) thinnest = thinnest == 0 ? b : std::min(thinnest, b);
  return thinnest;
}

// A line thickness that fits inside the borders: `share` of the thinnest, 1 to `most` pixels.
int Thickness(const UiAtlasArt::Rect& r, int share, int most) {
  int thinnest = ThinnestBorder(r);
  if (thinnest == 0) thinnest = std::min(r.width, r.height) / 8;
  return std::clamp(thinnest / share, 1, most);
}

void PaintPanel(Canvas& c, const UiAtlasArt::Rect& r) {
  const int t = Thickness(r, 3, 4);
  c.Fill(r.x, r.y, r.width, r.height, {30, 34, 50, 245});
  c.Frame(r.x, r.y, r.width, r.height, t, {150, 162, 196, 255});
  if (r.width > 2 * t + 2 && r.height > 2 * t + 2)
    c.Frame(r.x + t, r.y + t, r.width - 2 * t, r.height - 2 * t, 1, {70, 78, 104, 255});
}

void PaintButton(Canvas& c, const UiAtlasArt::Rect& r) {
  const int b = Thickness(r, 4, 3);
  c.Fill(r.x, r.y, r.width, r.height, {54, 110, 180, 255});
  // Lit from the top left: light top and left edges, dark bottom and right ones.
  c.Fill(r.x, r.y, r.width, b, {128, 176, 232, 255});
  c.Fill(r.x, r.y, b, r.height, {128, 176, 232, 255});
  c.Fill(r.x, r.y + r.height - b, r.width, b, {24, 54, 100, 255});
  c.Fill(r.x + r.width - b, r.y, b, r.height, {24, 54, 100, 255});
  c.Frame(r.x, r.y, r.width, r.height, 1, {14, 24, 44, 255});
}

// Icons by their number ("item3"), or by a fixed hash of the name when it has none (any colour
// of a light range, so that an atlas of many icons keeps them apart).
Rgba IconColour(std::string_view name) {
  static const Rgba palette[] = {{220, 60, 60, 255},  {235, 150, 40, 255}, {230, 210, 60, 255},
                                 {70, 190, 80, 255},  {60, 190, 200, 255}, {70, 100, 220, 255},
                                 {160, 80, 210, 255}, {230, 110, 180, 255}};
  constexpr unsigned kColours = sizeof palette / sizeof palette[0];
  unsigned key = 0;
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  if (digits < name.size()) {
    for (std::size_t i = digits; i < name.size() && i < digits + 6; ++i)
      key = key * 10 + static_cast<unsigned>(name[i] - '0');
    return palette[key % kColours];
  }
  for (char ch : name) key = key * 31 + static_cast<unsigned char>(ch);
  key ^= key >> 13;
  key *= 0x5bd1e995u;
  key ^= key >> 15;
  auto channel = [key](int shift) { return static_cast<std::uint8_t>(60 + (key >> shift) % 171); };
  return {channel(0), channel(8), channel(16), 255};
}

// The quality frames: grey for none, then white, green, blue, purple and orange.
Rgba FrameColour(std::string_view name) {
  static const Rgba quality[] = {{120, 120, 128, 255}, {235, 235, 235, 255}, {70, 200, 80, 255},
                                 {60, 130, 240, 255},  {170, 80, 220, 255},  {245, 150, 40, 255}};
  int q = name.empty() ? 0 : name.back() - '0';
  return quality[q >= 0 && q < 6 ? q : 0];
}

void PaintIcon(Canvas& c, const UiAtlasArt::Rect& r, std::string_view name) {
  Rgba colour = IconColour(name);
  auto shade = [&colour](int percent) {
    auto s = [percent](std::uint8_t v) { return static_cast<std::uint8_t>(v * percent / 100); };
    return Rgba{s(colour.r), s(colour.g), s(colour.b), 255};
  };
  const int inset = std::max(1, std::min(r.width, r.height) / 16);
  const int w = r.width - 2 * inset, h = r.height - 2 * inset;
  if (w <= 0 || h <= 0) {
    c.Fill(r.x, r.y, r.width, r.height, colour);
    return;
  }
  c.Fill(r.x + inset, r.y + inset, w, h, colour);
  c.Frame(r.x + inset, r.y + inset, w, h, std::max(1, inset / 2 + 1), shade(55));
  // A light glint in the upper left, so the icon does not read as a flat swatch.
  int glint = std::min(w, h) / 6;
  if (glint > 0) c.Disc(r.x + inset + w / 3, r.y + inset + h / 3, glint, {255, 255, 255, 200});
}

// The partners' rarity frames: "master" or "partner" and the quality digit.
bool IsRarityFrame(std::string_view name) {
  for (std::string_view head : {std::string_view("master"), std::string_view("partner")})
    if (name.size() == head.size() + 1 && name.starts_with(head) && name.back() >= '0' &&
        name.back() <= '9')
      return true;
  return false;
}

}  // namespace

UiAtlasArt::Kind UiAtlasArt::KindOf(std::string_view spriteName) {
  if (spriteName.starts_with("pingzhi_") || IsRarityFrame(spriteName)) return Kind::kFrame;
  // Portraits read as icons.
  if (spriteName.starts_with("head_")) return Kind::kIcon;
  if (ToolkitArt::IsSheet(spriteName)) return Kind::kSheet;
  // Envelopes and the podium places are pictures, not panels.
  if (spriteName == "youjiandakai" || spriteName == "youjianguanbi" ||
      (spriteName.size() == 5 && spriteName.starts_with("rank")))
    return Kind::kIcon;
  if (Has(spriteName, "mask")) return Kind::kMask;
  if (Has(spriteName, "dot")) return Kind::kDot;
  if (Has(spriteName, "button") || Has(spriteName, "btn")) return Kind::kButton;
  // The currency icons have the names the game gives them; the trend arrows are small icons.
  for (std::string_view currency : {"Money", "Gold", "Exp", "Rune", "cl99"})
    if (spriteName == currency) return Kind::kIcon;
  if (spriteName.starts_with("jiantou")) return Kind::kIcon;
  // "iconbk" is the background behind an icon, not an icon.
  if ((Has(spriteName, "item") || Has(spriteName, "icon")) && !Has(spriteName, "bk"))
    return Kind::kIcon;
  return Kind::kPanel;
}

void UiAtlasArt::Paint(Canvas& canvas, const Rect& r, std::string_view spriteName) {
  canvas.Fill(r.x, r.y, r.width, r.height, {0, 0, 0, 0});
  switch (KindOf(spriteName)) {
    case Kind::kMask:
      canvas.Fill(r.x, r.y, r.width, r.height, {255, 255, 255, 255});
      break;
    case Kind::kDot: {
      // Pixel centres inside the inscribed circle, so the disc is even at any size.
      const int w = r.width, h = r.height;
      const int d = std::min(w, h);
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
          int dx = 2 * i + 1 - w, dy = 2 * j + 1 - h;
          if (dx * dx + dy * dy <= d * d) canvas.Set(r.x + i, r.y + j, {255, 255, 255, 255});
        }
      break;
    }
    case Kind::kButton:
      PaintButton(canvas, r);
      break;
    case Kind::kIcon:
      PaintIcon(canvas, r, spriteName);
      break;
    case Kind::kPanel:
      PaintPanel(canvas, r);
      break;
    case Kind::kFrame: {
      const int t = std::max(2, std::min(r.width, r.height) / 12);
      canvas.Frame(r.x, r.y, r.width, r.height, t, FrameColour(spriteName));
      break;
    }
    case Kind::kSheet:
      ToolkitArt::PaintSheet(canvas, r, spriteName);
      break;
  }
}

bool UiAtlasArt::WriteOne(const std::filesystem::path& resources,
                          const std::filesystem::path& record) {
  std::ifstream in(record, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  // A bad record is skipped: the atlas loader reports it again where it is used.
  if (!j.is_object()) {
    Fail(record.string() + ": not a JSON object; no picture drawn");
    return true;
  }
  try {
    return WriteRecord(resources, record, j);
  } catch (const nlohmann::json::exception& e) {
    Fail(record.string() + ": " + e.what() + "; no picture drawn");
    return true;
  }
}

bool UiAtlasArt::WriteRecord(const std::filesystem::path& resources,
                             const std::filesystem::path& record, const nlohmann::json& j) {
  std::string texture = j.value("texture", std::string());
  // An atlas drawn from a material or an existing picture needs nothing from us.
  if (texture.empty()) return true;
  if (!engine::AssetPath::IsSafe(texture)) {
    Fail(record.string() + ": unsafe texture path \"" + texture + "\"; no picture drawn");
    return true;
  }
  const auto& sprites = j.value("sprites", nlohmann::json::array());
  std::vector<std::pair<std::string, Rect>> rects;
  int right = 1, bottom = 1;
  for (const auto& s : sprites) {
    if (!s.is_object()) continue;
    Rect r{s.value("x", 0),         s.value("y", 0),           s.value("width", 0),
           s.value("height", 0),    s.value("borderLeft", 0),  s.value("borderRight", 0),
           s.value("borderTop", 0), s.value("borderBottom", 0)};
    auto in = [](int v) { return v >= 0 && v <= kMaxSize; };
    if (!in(r.x) || !in(r.y) || !in(r.width) || !in(r.height) || r.width == 0 || r.height == 0)
      continue;  // the atlas loader reports these
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
    rects.emplace_back(s.value("name", std::string()), r);
  }
  // Without a size in the record, the smallest power of two that holds every sprite.
  auto fit = [](int least) {
    int n = 1;
    while (n < least) n *= 2;
    return n;
  };
  int width = j.value("textureWidth", 0), height = j.value("textureHeight", 0);
  if (width <= 0) width = fit(right);
  if (height <= 0) height = fit(bottom);
  if (width > kMaxSize || height > kMaxSize) {
    Fail(record.string() + ": texture larger than " + std::to_string(kMaxSize) + "; not drawn");
    return true;
  }
  Canvas canvas(width, height);
  for (const auto& [name, r] : rects) Paint(canvas, r, name);
  std::filesystem::path file = resources / (texture + ".png");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec || !canvas.WritePng(file)) return Fail("cannot write " + file.string());
  return true;
}

bool UiAtlasArt::WriteAll(const std::filesystem::path& resources) {
  std::error_code ec;
  std::vector<std::filesystem::path> records;
  for (const auto& entry : std::filesystem::directory_iterator(resources / "UIAtlas", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      records.push_back(entry.path());
  // A missing folder just means no UI atlases.
  std::sort(records.begin(), records.end());
  bool ok = true;
  for (const auto& record : records) ok = WriteOne(resources, record) && ok;
  return ok;
}

}  // namespace varnos::tools
