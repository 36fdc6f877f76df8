/*
 * Reads one server list entry: "7,Fox" gives server 7 with the name "Fox", and parts after the
 * second are ignored.
 */
#include "core/MsgAccount.h"

#include "core/base/Parse.h"
#include "core/base/TextParts.h"

namespace varnos {

std::optional<MsgAccount> MsgAccount::Parse(std::string_view text) {
  auto parts = TextParts::Split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  auto id = Parse::Int32(parts[0]);
  if (!id) return std::nullopt;
  return MsgAccount{*id, std::string(parts[1])};
}

}  // namespace varnos
