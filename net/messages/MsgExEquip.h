#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnos {

// One piece of equipment of another player's partner, as a rank watch lists it: exactly three
// parts joined by ",": id, the item row id and the quality. The record keeps the row's icon and
// item type (empty without the row) and the quality frame "item" followed by the quality text.
// "0", a text of another number of parts or an id that is no number leaves the record empty.
class MsgExEquip {
 public:
  MsgExEquip() = default;
  explicit MsgExEquip(std::string_view text);

  std::int64_t id = 0;
  std::string icon;
  // The row's itemType (for equipment its slot), 0 without the row.
  std::int32_t type = 0;
  std::string qualityIcon;

  bool empty() const { return qualityIcon.empty(); }
};

}  // namespace varnos
