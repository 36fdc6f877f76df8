#pragma once

// Pictures drawn by the SDL back end compared with committed golden PNGs under
// tests/platform/sdl/golden. VARNOS_UPDATE_GOLDENS=1 writes the goldens afresh.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/File.h"
#include "platform/render/Texture2D.h"
#include "tests/platform/sdl/SdlFixture.h"

namespace engine::testing {

// A channel may differ by this much (fonts and filtering of other library versions); a few
// pixels may differ more (glyph edges).
inline constexpr int kChannelTolerance = 24;
inline constexpr double kOutlierShare = 0.002;

inline bool Rewriting() {
  const char* v = std::getenv("VARNOS_UPDATE_GOLDENS");
  return v && *v && std::string(v) != "0";
}

inline std::filesystem::path GoldenFile(const std::string& name) {
  return std::filesystem::path(VARNOS_SOURCE_DIR) / "tests" / "platform" / "sdl" / "golden" /
         (name + ".png");
}

// RGBA, rows top first.
inline bool WritePng(const std::filesystem::path& file, int w, int h,
                     const std::vector<std::uint8_t>& pixels) {
  std::filesystem::create_directories(file.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, file.string().c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

class GoldenTest : public SdlTest {
 protected:
  // Compares the captured frame with the golden of that name (or writes it).
  // The golden whose picture is also the README's screenshot.
  static constexpr const char* screenshotGolden = "login_window";

  void Compare(const std::string& name) {
    ASSERT_EQ(sdl->capturedWidth(), kWidth);
    ASSERT_EQ(sdl->capturedHeight(), kHeight);
    const auto& got = sdl->captured();
    std::filesystem::path file = GoldenFile(name);
    if (Rewriting()) {
      ASSERT_TRUE(WritePng(file, kWidth, kHeight, got)) << file;
      if (name == screenshotGolden) {
        ASSERT_TRUE(WritePng(std::filesystem::path(VARNOS_SOURCE_DIR) / "docs" / "screenshot.png",
                             kWidth, kHeight, got));
      }
      return;
    }
    auto bytes = File::ReadAll(file);
    ASSERT_TRUE(bytes.has_value()) << file << " is missing: run with VARNOS_UPDATE_GOLDENS=1";
    auto golden = Texture2D::DecodePng(*bytes, file.string());
    ASSERT_NE(golden, nullptr);
    ASSERT_EQ(golden->width(), kWidth);
    ASSERT_EQ(golden->height(), kHeight);
    int outliers = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The texture's rows run bottom first.
        Color32 want = golden->GetPixel(x, kHeight - 1 - y);
        const std::uint8_t* p = got.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
        int d =
            std::max({std::abs(p[0] - want.r), std::abs(p[1] - want.g), std::abs(p[2] - want.b)});
        worst = std::max(worst, d);
        if (d > kChannelTolerance) ++outliers;
      }
    }
    bool ok = outliers <= static_cast<int>(kOutlierShare * kWidth * kHeight);
    if (!ok)
      WritePng(std::filesystem::current_path() / (name + ".actual.png"), kWidth, kHeight, got);
    EXPECT_TRUE(ok) << name << ": " << outliers << " pixels differ (worst by " << worst
                    << "); the picture drawn is "
                    << (std::filesystem::current_path() / (name + ".actual.png"));
  }
};

}  // namespace engine::testing
