/*
 * Reads one comma-joined challenge record, giving nothing unless both its numbers parse.
 */
#include "data/team/MsgChallenge.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgChallenge> MsgChallenge::Parse(std::string_view text) {
  auto fields = engine::Split(text, ",", engine::EmptyFields::Drop);
  if (fields.size() < 4) return std::nullopt;
  auto id = Parse::Int32(fields[0]);
  auto count = Parse::Int32(fields[3]);
  if (!id || !count) return std::nullopt;
  // The flags cannot refuse a record: "12,yes,1,3" gives false, true and a count of 3.
  return MsgChallenge{*id, fields[1] == "1", fields[2] == "1", *count};
}

}  // namespace varnos
