// Arbitrary texts as another player's team ("sPlayerRankQuery"'s partner list) and as ranking
// rows: every partner kept has its four numbers, every piece of equipment either its three parts
// or none, and no error escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/messages/MsgRank.h"
#include "net/messages/RankQueryAck.h"
#include "net/messages/RankWatchAck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  varnos::Message::RankWatchAck watch;
  watch.rankInfo = text;
  for (const varnos::MsgRankWatchPartner& partner : watch.GeRankWatchList()) {
    if (partner.strEquip.empty()) std::abort();
    for (const varnos::MsgExEquip& piece : partner.equip)
      if (piece.id == 0 && (!piece.icon.empty() || piece.type != 0)) std::abort();
  }
  varnos::Message::RankQueryAck ranks;
  ranks.type = 101;
  ranks.info = text;
  for (const varnos::MsgRank& row : ranks.GetMsgRankList())
    if (row.name.find(',') != std::string::npos) std::abort();
  return 0;
}
