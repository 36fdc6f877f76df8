#include "core/MsgAccount.h"

#include "core/Parse.h"
#include "core/TextParts.h"

namespace varnos {

std::optional<MsgAccount> MsgAccount::Parse(std::string_view text) {
  auto parts = TextParts::Split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  auto id = Parse::Int32(parts[0]);
  if (!id) return std::nullopt;
  return MsgAccount{*id, std::string(parts[1])};
}

}  // namespace varnos
