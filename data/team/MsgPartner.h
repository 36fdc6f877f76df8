#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/team/MsgAbility.h"

namespace varnos {

// A partner as the server sends it ("sLoadPartner", "sPartner"): ten fields joined by "&"
// (empty fields dropped before counting): id, row id, level, experience, awakenings, mana,
// formation, down state, abilities ("0" or MsgAbility records joined by ";") and property
// books ("0" or "set,count" pairs joined by ";").
struct MsgPartner {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t level = 1;
  std::int32_t exp = 0;
  std::int32_t awakeCount = 0;
  std::int32_t mp = 0;
  std::int32_t dying = 0;
  std::int32_t formation = 0;
  std::vector<MsgAbility> abilitys;
  // Property-book counts by property row id; a repeated set keeps its last count.
  std::map<std::int32_t, std::int32_t> propBooks;

  // nullopt (the record refused whole) with fewer than ten fields, a number field that is no
  // integer, or a malformed ability record or book pair.
  static std::optional<MsgPartner> Parse(std::string_view text);
};

}  // namespace varnos
