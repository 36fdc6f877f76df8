#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/form/FormFields.h"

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
  // The form's "name=value" pairs joined by blanks, with the values of the named secret fields
  // masked and control characters shown as "?".
  static std::string Form(const FormFields& form, const std::vector<std::string_view>& secret);
};

}  // namespace varnos::localserver
