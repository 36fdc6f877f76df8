#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace engine {

namespace {

// A device node of a graphics card's driver: without one, OpenGL can only draw in software.
bool MayHaveGraphicsHardware() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = e.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  for (const auto& e : std::filesystem::directory_iterator("/dev", ec))
    if (e.path().filename().string().starts_with("nvidia")) return true;
  return false;
}

// GL_RENDERER of an OpenGL renderer's context (current once SDL made the renderer); "" for other
// renderers.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  if (!std::string_view(info.name).starts_with("opengl")) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

}  // namespace

bool SdlWindow::IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string name(glRenderer);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings) {
  if (!SdlLibrary::Load()) return nullptr;
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // Touches are taken as touches; SDL must not also send them as mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Info(std::string("No display: ") + SDL_GetError());
    return nullptr;
  }
  // SDL falls back on drivers that show nothing; a window nobody can see is no display.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    Log::Info("No display: SDL found only its '" + driver + "' video driver");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  int width = std::clamp(settings.width, 1, 16384);
  int height = std::clamp(settings.height, 1, 16384);
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  w->windowId_ = SDL_GetWindowID(w->window_);
  const bool hardware = settings.renderer == Renderer::Hardware ||
                        (settings.renderer == Renderer::Auto && MayHaveGraphicsHardware());
  if (hardware) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (w->renderer_ && settings.renderer == Renderer::Auto) {
    std::string gl = GlRendererOf(w->renderer_);
    if (IsSoftwareRasteriser(gl)) {
      Log::Info("The OpenGL driver draws in software (" + gl + "): SDL's software renderer draws");
      SDL_DestroyRenderer(w->renderer_);
      w->renderer_ = nullptr;
    }
  }
  if (!w->renderer_) {
    // SDL would show a software renderer's frames through an OpenGL texture of the window (on
    // a machine without a GPU, a second software renderer): the window system's own copy is
    // the cheaper.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
    Log::Info(std::string("Window ") + std::to_string(width) + "x" + std::to_string(height) +
              " on " + driver + ", drawn by SDL's " + info.name + " renderer");
  SDL_StartTextInput();
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL's video stays up until the process ends: shutting it down unloads the X libraries it
  // opened, and a later window would load them afresh each time.
}

void SdlWindow::OutputSize(int& width, int& height) const {
  width = height = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) return;
  WindowSize(width, height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::Resize(int width, int height) {
  if (window_)
    SDL_SetWindowSize(window_, std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
}

}  // namespace engine
