#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnos {

// One bag item as the server sends it ("sLoadItem", "sItem"), six parts joined by ",": id,
// configID, count (below 1 removes the item), place (BagPlace), slots (integers joined by ";",
// "0" for none) and haslock ("1" locked).
struct MsgItem {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t count = 0;
  std::int32_t place = 0;
  // Absent for "0".
  std::optional<std::vector<std::int32_t>> slots;
  bool haslock = false;

  // nullopt (the record refused whole) with fewer than six parts or a number that does not parse.
  static std::optional<MsgItem> Parse(std::string_view text);
};

}  // namespace varnos
