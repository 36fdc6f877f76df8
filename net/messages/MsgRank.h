#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/team/ServerRankType.h"

namespace varnos {

// One row of a server ranking: the player's id, name (may be empty), head-icon row, title row
// (0 for none) and score, five fields joined by "," with empty fields kept; `type` is the list's.
class MsgRank {
 public:
  std::int64_t id = 0;
  std::string name;
  std::int32_t headIcon = 0;
  std::int32_t titile = 0;
  std::int32_t score = 0;
  ServerRankType type = ServerRankType::pingfen;

  // Nothing for a row of another number of fields or whose numbers do not parse.
  static std::optional<MsgRank> Parse(std::string_view text, ServerRankType type);
};

}  // namespace varnos
