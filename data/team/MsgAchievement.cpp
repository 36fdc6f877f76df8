/*
 * Reads one comma-joined achievement record, giving a value only when both its numbers parse.
 */
#include "data/team/MsgAchievement.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgAchievement> MsgAchievement::Parse(std::string_view text) {
  auto fields = engine::Split(text, ",", engine::EmptyFields::Drop);
  if (fields.size() < 3) return std::nullopt;
  auto id = Parse::Int32(fields[0]);
  auto progress = Parse::Int32(fields[1]);
  if (!id || !progress) return std::nullopt;
  // A third field other than "1" gives false and does not refuse the record.
  return MsgAchievement{*id, *progress, fields[2] == "1"};
}

}  // namespace varnos
