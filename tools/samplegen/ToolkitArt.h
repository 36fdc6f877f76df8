#pragma once

#include <filesystem>
#include <string_view>

#include "tools/samplegen/Canvas.h"
#include "tools/samplegen/UiAtlasArt.h"

namespace varnos::tools {

// The pictures of the toolkit samples: sprite sheets in the UI atlases and the grey effect's
// mask. The same bytes come out on every run.
class ToolkitArt {
 public:
  // A sprite named "<anything>sheet<C>x<R>" is a sheet of C x R frames, each a colour of its
  // own with a disc that moves from frame to frame; frame f lies in column f mod C and row
  // f div C counted from the bottom. False for any other name (nothing drawn).
  static bool IsSheet(std::string_view name);
  static bool PaintSheet(Canvas& canvas, const UiAtlasArt::Rect& r, std::string_view name);
  // "Textures/GrayMask.png": white inside a centred disc with a soft edge, grey outside.
  static bool Write(const std::filesystem::path& resources);
};

}  // namespace varnos::tools
