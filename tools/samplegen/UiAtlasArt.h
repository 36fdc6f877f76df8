#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "tools/samplegen/Canvas.h"

namespace varnos::tools {

// The pictures behind the UI atlas records: for every "UIAtlas/<name>.json" under a resources
// folder that names a "texture", the PNG at that resource path, each sprite rectangle drawn as
// what its name says. Frames and bevels stay inside the sprite's nine-slice borders, so a
// sliced widget keeps them at any size. The same bytes come out on every run.
class UiAtlasArt {
 public:
  enum class Kind {
    kPanel,   // a window, dialog, frame or any background: dark, with a lighter border
    kButton,  // a distinct colour with a bevel
    kMask,    // plain opaque white, for tinting
    kDot,     // a plain white disc
    kIcon,    // an item icon in a colour of its own
    kFrame,   // a quality frame ("pingzhi_..."): a border in the quality's colour, clear inside
    kSheet,   // frames of a sprite-sheet animation (ToolkitArt)
  };
  static Kind KindOf(std::string_view spriteName);

  // The record's sprite rectangle and its nine-slice borders, in pixels from the top-left.
  struct Rect {
    int x, y, width, height;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
  };
  static void Paint(Canvas& canvas, const Rect& r, std::string_view spriteName);

  static constexpr int kMaxSize = 8192;  // pixels a side

  // False (with a message on stderr) when a picture cannot be written. A record that cannot be
  // read, or names an unsafe texture path, is reported and skipped.
  static bool WriteAll(const std::filesystem::path& resources);

 private:
  static bool WriteOne(const std::filesystem::path& resources, const std::filesystem::path& record);
  static bool WriteRecord(const std::filesystem::path& resources,
                          const std::filesystem::path& record, const nlohmann::json& j);
};

}  // namespace varnos::tools
