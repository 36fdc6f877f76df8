#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnos {

// A shop's item as the server lists it: the shop-item row id and the stock left, joined by ","
// (empty fields dropped).
struct MsgShopItem {
  std::int32_t config = 0;
  std::int32_t count = 0;

  // Nothing for fewer than two fields or one that is not a number.
  static std::optional<MsgShopItem> Parse(std::string_view text);

  friend bool operator==(const MsgShopItem&, const MsgShopItem&) = default;
};

}  // namespace varnos
