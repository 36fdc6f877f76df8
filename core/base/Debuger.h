#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Log.h"

namespace varnos {

// The client's logging front. Every report names a layer; bit (layer & 31) of the mask decides
// whether it reaches the engine log. Layers: 0 general, 1 web replies, 2 outgoing messages and
// web posts, 3 incoming messages, 5 table and language loading, 7 dreamland debugging.
//
// Log, LogWarning and LogError may be called from any thread (the transport's workers too).
// The file log, when switched on, appends every error, assertion and exception record the engine
// logs, from whichever thread logged it, one whole record at a time.
class Debuger {
 public:
  static constexpr std::int32_t kDefaultMask = 0x7fffffff;

  static std::int32_t debugerMask() { return debugerMask_.load(std::memory_order_relaxed); }
  static void SetDebugerMask(std::int32_t mask) {
    debugerMask_.store(mask, std::memory_order_relaxed);
  }
  // Whether reports of the layer reach the log; callers ask first when the message costs work.
  static bool IsLogged(int layer) {
    return (static_cast<std::uint32_t>(debugerMask()) >> (static_cast<unsigned>(layer) & 31u)) & 1u;
  }
  static void Log(std::string_view message, int layer = 0);
  // The message in the colour's rich-text tags, with two blanks on either side.
  static void Log(std::string_view message, const engine::Color& colour, int layer = 0);
  static void LogWarning(std::string_view message, int layer = 0);
  static void LogError(std::string_view message, int layer = 0);

  // "<color=#rrggbbaa>text</color>"; the third argument has no effect.
  static std::string RichTextByColor(std::string_view text, const engine::Color& colour,
                                     bool disableInArabic = false);
  // "#rrggbbaa", each channel clamped to [0, 1], times 255, truncated.
  static std::string ColorToString(const engine::Color& colour);

  // On: creates the folder, opens the file for appending and takes the engine's threaded log
  // callback (once, however often it is switched on). Off: drops the callback, then closes the
  // file. Nothing happens while no runtime is running.
  static void OpenWrite(bool open);
  // The threaded log callback.
  static void HandleLog(const std::string& condition, const std::string& stackTrace,
                        engine::LogType type);

  // The file log's folder (persistent data folder + "/Log/") and name, set when it is opened.
  static std::string dirPath();
  static std::string pathName();

 private:
  static inline std::atomic<std::int32_t> debugerMask_{kDefaultMask};
};

}  // namespace varnos
