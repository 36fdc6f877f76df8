#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// The client's one window and its SDL renderer. Opening fails (nullptr, logged) where no
// display can be had; the caller then runs on the recording back ends.
class SdlWindow {
 public:
  // Which of SDL's renderers draws. Auto takes a graphics card's (SDL's accelerated renderer)
  // where there is one, and SDL's software renderer where there is none or where the OpenGL
  // driver itself draws in software (Mesa's llvmpipe under Xvfb, say: the same pixels for far
  // more time and memory). Software is also the same pixels on every machine (tests, goldens,
  // benchmarks).
  enum class Renderer : std::uint8_t { Auto, Software, Hardware };
  struct Settings {
    std::string title = "Varnoskelmar";
    int width = 1280;
    int height = 720;
    Renderer renderer = Renderer::Auto;
    bool hidden = false;
  };
  // Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the CPU.
  static bool IsSoftwareRasteriser(std::string_view glRenderer);

  static std::unique_ptr<SdlWindow> Open(const Settings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  std::uint32_t windowId() const { return windowId_; }
  // What the renderer draws into, in pixels (may differ from the window's size on dense
  // screens).
  void OutputSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  // Resizes the window (as a person dragging its border would).
  void Resize(int width, int height);
  // The picture shown was lost or must be shown afresh (the window was exposed, shown or
  // resized): the drawing back end draws the next frame even when nothing in it changed.
  void MarkDamaged() { damaged_ = true; }
  bool TakeDamaged() { return std::exchange(damaged_, false); }

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::uint32_t windowId_ = 0;
  bool damaged_ = true;
};

}  // namespace engine
