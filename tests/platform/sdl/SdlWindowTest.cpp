#include "platform/sdl/SdlWindow.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SdlWindowTest, RasterisersOnTheCpuAreKnownByTheirOpenGlNames) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SdlWindow::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

std::string RendererName(const SdlWindow& window) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(window.renderer(), &info) == 0 && info.name ? info.name : "";
}

// Under the tests' virtual X server OpenGL, where there is any, is Mesa's software rasteriser:
// left to choose, the window draws with SDL's own software renderer; asked for, with OpenGL.
TEST(SdlWindowTest, TheRendererIsTheSoftwareOneUnlessTheHardwareOneIsAskedFor) {
  SdlWindow::Settings s;
  s.title = "test";
  s.width = 64;
  s.height = 48;
  s.hidden = true;
  auto chosen = SdlWindow::Open(s);
  if (!chosen) GTEST_SKIP() << "no display to open a window on (run the tests under xvfb-run)";
  EXPECT_EQ(RendererName(*chosen), "software");
  chosen.reset();

  s.renderer = SdlWindow::Renderer::Hardware;
  auto forced = SdlWindow::Open(s);
  ASSERT_NE(forced, nullptr);
  if (RendererName(*forced) == "software") GTEST_SKIP() << "SDL has no OpenGL renderer here";
  EXPECT_NE(RendererName(*forced).find("opengl"), std::string::npos) << RendererName(*forced);
}

}  // namespace
}  // namespace engine
