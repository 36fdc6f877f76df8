/*
 * Expands rankInfo into partner records on request, logging problems by the partner's position.
 */
#include "net/messages/RankWatchAck.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace varnos::Message {

std::vector<MsgRankWatchPartner> RankWatchAck::GeRankWatchList() const {
  std::vector<MsgRankWatchPartner> list;
  if (rankInfo == "0") return list;
  std::size_t index = 0;
  for (std::string_view text : engine::Split(rankInfo, "|", engine::EmptyFields::Drop)) {
    std::string note;
    if (auto partner = MsgRankWatchPartner::Parse(text, &note)) {
      // A note can accompany a partner that did parse, so it is only a warning and the partner is
      // still added.
      if (!note.empty())
        engine::Log::Warning("sPlayerRankQuery: partner " + std::to_string(index) + ": " + note);
      list.push_back(std::move(*partner));
    } else {
      engine::Log::Error("sPlayerRankQuery: partner " + std::to_string(index) +
                         " lacks its row, level, combat value or quality; skipped");
    }
    // Skipped partners advance the count too, keeping later positions true to the received list.
    ++index;
  }
  return list;
}

}  // namespace varnos::Message
