#pragma once

#include <string>
#include <string_view>

namespace varnos::localserver {

// One log line per request of the stand-in servers, through the engine log (any thread).
class RequestLog {
 public:
  // What a secret value becomes in the log, as in the client's own logs.
  static constexpr std::string_view kMask = "***";

  // "localserver <server>: <text>".
  static void Line(std::string_view server, std::string_view text);
  static void Warning(std::string_view server, std::string_view text);
  // The text with control characters as "?", so that input cannot forge log lines.
  static std::string Printable(std::string_view text);
};

}  // namespace varnos::localserver
