/*
 * Reads a register reply, splitting at '|' first because the server part has commas of its own:
 * "42|0" gives account 42 without a server.
 */
#include "core/MsgLogin.h"

#include "core/base/Parse.h"
#include "core/base/TextParts.h"

namespace varnos {

std::optional<MsgLogin> MsgLogin::Parse(std::string_view text) {
  auto parts = TextParts::Split(text, '|');
  if (parts.empty()) return std::nullopt;
  auto id = Parse::Int64(parts[0]);
  if (!id) return std::nullopt;
  MsgLogin login;
  login.id = *id;
  if (parts.size() > 1 && parts[1] != "0") login.server = MsgServer::Parse(parts[1]);
  return login;
}

}  // namespace varnos
