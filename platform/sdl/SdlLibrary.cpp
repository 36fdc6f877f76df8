/*
 * Makes SDL2 a library looked up at run time: one table of SDL functions is expanded three times,
 * into a struct of function pointers, into the lookups that fill it, and into definitions of the
 * SDL functions themselves. SdlLibrary::Load runs Open once, and Open fills the shared pointer
 * table only if every row was found. Each forwarder then checks its own pointer on every call and
 * either passes the arguments on or returns the row's fallback. The forwarders read the table
 * without a lock, so Load has to have returned before other threads call SDL.
 */
#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/base/Log.h"

// Each entry point: return type, name, parameters, arguments, and what a call returns while SDL
// is not loaded (nothing for void).
#define VARNOS_SDL_ENTRY_POINTS(X)                                                                 \
  X(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)                                           \
  X(void, SDL_QuitSubSystem, (Uint32 flags), (flags), )                                            \
  X(Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)                                               \
  X(void, SDL_Quit, (void), (), )                                                                  \
  X(const char*, SDL_GetError, (void), (), "SDL2 is not loaded")                                   \
  X(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)        \
  X(void, SDL_Delay, (Uint32 ms), (ms), )                                                          \
  X(size_t, SDL_strlcpy, (char* dst, const char* src, size_t maxlen), (dst, src, maxlen), 0)       \
  X(const char*, SDL_GetCurrentVideoDriver, (void), (), nullptr)                                   \
  X(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),  \
    (title, x, y, w, h, flags), nullptr)                                                           \
  X(void, SDL_DestroyWindow, (SDL_Window * window), (window), )                                    \
  X(Uint32, SDL_GetWindowID, (SDL_Window * window), (window), 0)                                   \
  X(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h), )              \
  X(void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h), )                \
  X(void, SDL_StartTextInput, (void), (), )                                                        \
  X(int, SDL_PollEvent, (SDL_Event * event), (event), 0)                                           \
  X(int, SDL_PushEvent, (SDL_Event * event), (event), -1)                                          \
  X(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),             \
    (window, index, flags), nullptr)                                                               \
  X(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer), )                            \
  X(int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo * info),                  \
    (renderer, info), -1)                                                                          \
  X(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h),   \
    -1)                                                                                            \
  X(SDL_Texture*, SDL_CreateTexture,                                                               \
    (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),                            \
    (renderer, format, access, w, h), nullptr)                                                     \
  X(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture), )                                \
  X(int, SDL_UpdateTexture,                                                                        \
    (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),                  \
    (texture, rect, pixels, pitch), -1)                                                            \
  X(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), (texture, mode),    \
    -1)                                                                                            \
  X(SDL_BlendMode, SDL_ComposeCustomBlendMode,                                                     \
    (SDL_BlendFactor srcColorFactor, SDL_BlendFactor dstColorFactor,                               \
     SDL_BlendOperation colorOperation, SDL_BlendFactor srcAlphaFactor,                            \
     SDL_BlendFactor dstAlphaFactor, SDL_BlendOperation alphaOperation),                           \
    (srcColorFactor, dstColorFactor, colorOperation, srcAlphaFactor, dstAlphaFactor,               \
     alphaOperation),                                                                              \
    SDL_BLENDMODE_INVALID)                                                                         \
  X(int, SDL_SetRenderTarget, (SDL_Renderer * renderer, SDL_Texture * texture),                    \
    (renderer, texture), -1)                                                                       \
  X(SDL_Texture*, SDL_GetRenderTarget, (SDL_Renderer * renderer), (renderer), nullptr)             \
  X(int, SDL_RenderSetViewport, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect), \
    -1)                                                                                            \
  X(int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect), \
    -1)                                                                                            \
  X(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),    \
    (renderer, r, g, b, a), -1)                                                                    \
  X(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),                \
    (renderer, mode), -1)                                                                          \
  X(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)                               \
  X(int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect),    \
    -1)                                                                                            \
  X(int, SDL_RenderCopy,                                                                           \
    (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect* source,                       \
     const SDL_Rect* target),                                                                      \
    (renderer, texture, source, target), -1)                                                       \
  X(int, SDL_QueryTexture, (SDL_Texture * texture, Uint32 * format, int* access, int* w, int* h),  \
    (texture, format, access, w, h), -1)                                                           \
  X(int, SDL_RenderGeometry,                                                                       \
    (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Vertex* vertices, int num_vertices, \
     const int* indices, int num_indices),                                                         \
    (renderer, texture, vertices, num_vertices, indices, num_indices), -1)                         \
  X(int, SDL_RenderReadPixels,                                                                     \
    (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),       \
    (renderer, rect, format, pixels, pitch), -1)                                                   \
  X(void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer), )                              \
  X(void*, SDL_GL_GetProcAddress, (const char* proc), (proc), nullptr)                             \
  X(SDL_AudioDeviceID, SDL_OpenAudioDevice,                                                        \
    (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,     \
     int allowed_changes),                                                                         \
    (device, iscapture, desired, obtained, allowed_changes), 0)                                    \
  X(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev), )                                  \
  X(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on), )          \
  X(void, SDL_LockAudioDevice, (SDL_AudioDeviceID dev), (dev), )                                   \
  X(void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID dev), (dev), )

namespace {

// The library's entry points once loaded; all null before.
struct EntryPoints {
// Uses only the first three columns. The SDL_Delay row, for example, becomes a member void
// (SDLCALL* SDL_Delay)(Uint32 ms) = nullptr. The member bears the function's own name, so the
// lookup and the forwarder can both be made from the same row.
#define VARNOS_SDL_POINTER(ret, name, params, args, fallback) ret(SDLCALL* name) params = nullptr;
  VARNOS_SDL_ENTRY_POINTS(VARNOS_SDL_POINTER)
#undef VARNOS_SDL_POINTER
};

// The null pointers are set at compile time, so a forwarder called from another file's static
// constructor already finds null and takes its fallback. The table is written once, as a whole,
// and stays null when loading fails.
EntryPoints entry;
// Holds the result of the one load attempt. False means either that no attempt was made or that it
// failed.
bool libraryLoaded = false;

// The library's name as the loader knows it (the run-time package's, not the development one).
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// All or nothing: true means every pointer in the table is set, false means none is and the reason
// was logged.
bool Open() {
  // RTLD_NOW binds the library's own undefined functions here, so an unusable installation fails
  // at this line and not in the middle of a later SDL call. RTLD_LOCAL keeps its symbols from
  // being used to resolve libraries loaded afterwards.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Reading dlerror also clears it, so it is read once and kept. It may return null, which must
    // not be appended to a std::string.
    const char* why = dlerror();
    // Logged as information, since running without SDL is a handled case; a library that is
    // present but incomplete is logged as an error below.
    engine::Log::Info(std::string("No display: cannot load ") + kLibrary + ": " +
                      (why ? why : "not found"));
    return false;
  }
  // The lookups go to a local copy first. Written straight into the shared table, a partial result
  // would leave forwarders calling into a library that has been closed.
  EntryPoints found;
  // Gathers every absent name instead of stopping at the first: with SDL_WasInit and
  // SDL_RenderGeometry absent it reads "SDL_WasInit, SDL_RenderGeometry".
  std::string missing;
// The lookup goes through the library's handle, which finds SDL's own function. A search of the
// whole program could find the forwarder of the same name defined below, which would then call
// itself without end.
#define VARNOS_SDL_RESOLVE(ret, name, params, args, fallback)                 \
  found.name = reinterpret_cast<ret(SDLCALL*) params>(dlsym(library, #name)); \
  if (!found.name) missing += std::string(missing.empty() ? "" : ", ") + #name;
  VARNOS_SDL_ENTRY_POINTS(VARNOS_SDL_RESOLVE)
#undef VARNOS_SDL_RESOLVE
  if (!missing.empty()) {
    engine::Log::Error(std::string("No display: ") + kLibrary + " lacks " + missing);
    // Nothing from this handle has reached the shared table yet, so no pointer that a forwarder
    // uses is left dangling.
    dlclose(library);
    return false;
  }
  // The library stays for the rest of the process: SDL keeps threads and handlers of its own.
  entry = found;
  return true;
}

}  // namespace

namespace engine {

// A failure is remembered like a success: later calls return the same answer without trying again
// or logging a second time.
bool SdlLibrary::Load() {
  static std::once_flag once;
  // Threads that arrive during the first call wait here until Open is done, and then see both the
  // flag and the filled table. Should Open throw, the flag stays false and the next call tries
  // again.
  std::call_once(once, [] { libraryLoaded = Open(); });
  return libraryLoaded;
}

// Only reports and never starts a load, so it is false until Load has succeeded.
bool SdlLibrary::loaded() { return libraryLoaded; }

}  // namespace engine

// The definitions SDL's header declares, forwarding to the library.
#define VARNOS_SDL_FORWARD(ret, name, params, args, fallback) \
  ret SDLCALL name params {                                   \
    if (entry.name) return entry.name args;                   \
    return fallback;                                          \
  }
// These stand outside the namespace because they define the very functions SDL's header declares,
// and a row whose types differ from the header does not compile. Before loading, SDL_InitSubSystem
// returns -1 and SDL_PollEvent returns 0, which ends an event loop. A void row has an empty
// fallback, leaving a bare return. Fallbacks do not touch output parameters: SDL_GetWindowSize
// leaves w and h as they were, so a caller has to set them beforehand.
VARNOS_SDL_ENTRY_POINTS(VARNOS_SDL_FORWARD)
#undef VARNOS_SDL_FORWARD
