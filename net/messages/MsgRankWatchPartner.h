#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/MsgExEquip.h"

namespace varnos {

// One partner of a watched player: fields joined by ";" (empty ones dropped): the partner's
// model row, level, combat value, quality and its equipment ("0" for none, else MsgExEquip
// entries joined by "*", empty ones dropped).
class MsgRankWatchPartner {
 public:
  std::int32_t config = 0;
  std::int32_t level = 0;
  std::int32_t combat = 0;
  std::int32_t quality = 0;
  std::vector<MsgExEquip> equip;
  std::string strEquip;

  // Nothing when the four numbers are not there or do not parse. Without the equipment field
  // the partner wears nothing; `note` then says so (empty otherwise).
  static std::optional<MsgRankWatchPartner> Parse(std::string_view text, std::string* note);
};

}  // namespace varnos
