/*
 * Turns a partner record into a MsgPartner through three levels of separators: "&" between fields,
 * ";" between abilities or books, "," inside each of these.
 */
#include "data/team/MsgPartner.h"

#include "core/base/FormatError.h"
#include "core/base/Parse.h"
#include "core/text/SharesUtil.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgPartner> MsgPartner::Parse(std::string_view text) {
  auto fields = engine::Split(text, "&", engine::EmptyFields::Drop);
  if (fields.size() < 10) return std::nullopt;
  auto id = Parse::Int64(fields[0]);
  std::optional<std::int32_t> ints[7];
  // ints[i] holds field i + 1, so ints[0] is the row id and ints[6] the down state.
  for (int i = 0; i < 7; ++i) ints[i] = Parse::Int32(fields[static_cast<std::size_t>(i) + 1]);
  if (!id) return std::nullopt;
  for (const auto& value : ints)
    if (!value) return std::nullopt;
  MsgPartner msg;
  msg.id = *id;
  msg.configID = *ints[0];
  msg.level = *ints[1];
  msg.exp = *ints[2];
  msg.awakeCount = *ints[3];
  msg.mp = *ints[4];
  // The record has formation before dying, the reverse of the struct, so positional filling would
  // swap them.
  msg.formation = *ints[5];
  msg.dying = *ints[6];
  if (fields[8] != "0") {
    for (std::string_view record : engine::Split(fields[8], ";", engine::EmptyFields::Drop)) {
      auto ability = MsgAbility::Parse(record);
      if (!ability) return std::nullopt;
      msg.abilitys.push_back(*ability);
    }
  }
  if (fields[9] != "0") {
    // GetIntDic reports malformed text by throwing FormatError, which becomes the same nullopt as
    // other failures.
    try {
      for (const auto& [set, count] : SharesUtil::GetIntDic(fields[9], ";", ","))
        msg.propBooks[set] = count;
    } catch (const FormatError&) {
      return std::nullopt;
    }
  }
  return msg;
}

}  // namespace varnos
