#include "tools/localserver/RequestLog.h"

#include "platform/engine/Log.h"

namespace varnos::localserver {

void RequestLog::Line(std::string_view server, std::string_view text) {
  engine::Log::Info("localserver " + std::string(server) + ": " + Printable(text));
}

void RequestLog::Warning(std::string_view server, std::string_view text) {
  engine::Log::Warning("localserver " + std::string(server) + ": " + Printable(text));
}

std::string RequestLog::Printable(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

}  // namespace varnos::localserver
