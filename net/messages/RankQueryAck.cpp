/*
 * Builds the ranking rows from info on request, passing the list's type to the parser of each row.
 */
#include "net/messages/RankQueryAck.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace varnos::Message {

std::vector<MsgRank> RankQueryAck::GetMsgRankList() const {
  std::vector<MsgRank> list;
  if (info == "0") return list;
  const auto rankType = static_cast<ServerRankType>(type);
  std::size_t index = 0;
  for (std::string_view text : engine::Split(info, "|", engine::EmptyFields::Drop)) {
    if (auto row = MsgRank::Parse(text, rankType))
      list.push_back(std::move(*row));
    else
      engine::Log::Error("sRankQuery: row " + std::to_string(index) +
                         " is not five fields of id, name, head icon, title and score; skipped");
    // Rejected rows are counted too, so a logged number is the row's place from 0 among the
    // non-empty parts.
    ++index;
  }
  return list;
}

}  // namespace varnos::Message
