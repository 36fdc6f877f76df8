#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace engine {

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
  if (!settings.software)
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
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
