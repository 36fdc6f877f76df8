#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnos {

// A sell shop's item as the server lists it: the sell-item row id and the price it pays now
// for one piece, joined by "," (empty fields dropped).
struct MsgSellItem {
  std::int32_t config = 0;
  std::int32_t nowPrice = 0;

  // Nothing for fewer than two fields or one that is not a number.
  static std::optional<MsgSellItem> Parse(std::string_view text);

  friend bool operator==(const MsgSellItem&, const MsgSellItem&) = default;
};

}  // namespace varnos
