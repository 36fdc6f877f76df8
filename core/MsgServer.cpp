/*
 * Converts a game server to and from comma-separated text, ToText() writing the fields in the
 * order Parse() reads them.
 */
#include "core/MsgServer.h"

#include "core/base/Parse.h"
#include "core/base/TextParts.h"

namespace varnos {

std::optional<MsgServer> MsgServer::Parse(std::string_view text) {
  auto parts = TextParts::Split(text, ',');
  // Dropped empty parts shorten the list: "3,,host,80,1" yields four parts and is refused.
  if (parts.size() < 5) return std::nullopt;
  auto id = Parse::Int32(parts[0]);
  auto port = Parse::Int32(parts[3]);
  auto state = Parse::Int32(parts[4]);
  // Ports outside 1 to 65535, such as 0 or 70000, refuse the whole entry.
  if (!id || !port || !state || *port <= 0 || *port > 65535) return std::nullopt;
  MsgServer server;
  server.serverID = *id;
  server.name = std::string(parts[1]);
  server.ip = std::string(parts[2]);
  server.port = *port;
  server.state = *state;
  return server;
}

std::string MsgServer::ToText() const {
  return std::to_string(serverID) + "," + name + "," + ip + "," + std::to_string(port) + "," +
         std::to_string(state);
}

}  // namespace varnos
