/*
 * Parses a sell-shop entry from its first two fields and ignores the rest.
 */
#include "net/messages/MsgSellItem.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgSellItem> MsgSellItem::Parse(std::string_view text) {
  auto parts = engine::Split(text, ",", engine::EmptyFields::Drop);
  // Empty fields are already gone here, so ",5" counts as one field and is rejected.
  if (parts.size() < 2) return std::nullopt;
  auto first = varnos::Parse::Int32(parts[0]);
  auto second = varnos::Parse::Int32(parts[1]);
  if (!first || !second) return std::nullopt;
  return MsgSellItem{*first, *second};
}

}  // namespace varnos
