/*
 * Writes server messages to the engine log, passing text through Printable first; Form builds such
 * text from a request's fields, masking the values whose names are listed.
 */
#include "tools/localserver/RequestLog.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace varnos::localserver {

void RequestLog::Line(std::string_view server, std::string_view text) {
  engine::Log::Info("localserver " + std::string(server) + ": " + Printable(text));
}

void RequestLog::Warning(std::string_view server, std::string_view text) {
  engine::Log::Warning("localserver " + std::string(server) + ": " + Printable(text));
}

std::string RequestLog::Printable(std::string_view text) {
  std::string out(text);
  // Without the cast, bytes from 0x80 up would be negative where char is signed and turn into "?",
  // spoiling UTF-8 text.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

std::string RequestLog::Form(const FormFields& form, const std::vector<std::string_view>& secret) {
  std::string out;
  for (const auto& [n, v] : form.fields()) {
    const bool hide = std::find(secret.begin(), secret.end(), n) != secret.end();
    out +=
        (out.empty() ? "" : " ") + Printable(n) + "=" + (hide ? std::string(kMask) : Printable(v));
  }
  return out;
}

}  // namespace varnos::localserver
