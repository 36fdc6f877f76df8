/*
 * Turns one comma-joined ability record into a MsgAbility, ignoring parts after the third.
 */
#include "data/team/MsgAbility.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgAbility> MsgAbility::Parse(std::string_view text) {
  auto parts = engine::Split(text, ",", engine::EmptyFields::Drop);
  // Empty parts are gone before the count, so "501,,3" has two and is refused.
  if (parts.size() < 3) return std::nullopt;
  auto id = Parse::Int64(parts[0]);
  auto config = Parse::Int32(parts[1]);
  auto level = Parse::Int32(parts[2]);
  if (!id || !config || !level) return std::nullopt;
  return MsgAbility{*id, *config, *level};
}

}  // namespace varnos
