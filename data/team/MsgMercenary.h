#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnos {

// A mercenary contract as the server sends it.
struct MsgMercenary {
  std::int32_t config = 0;
  std::int32_t state = 0;
  std::int32_t duration = 0;
  // Unsigned 32-bit server seconds on the wire.
  std::int64_t endTime = 0;
  // "0" for no partners, else "slot,partnerId" pairs joined by ";".
  std::string partners = "0";

  // The five parts joined by "*" (empty parts dropped); nothing when one is missing or is not a
  // number of its type.
  static std::optional<MsgMercenary> Parse(std::string_view text);
  // The wire form Parse reads.
  std::string ToString() const;
};

}  // namespace varnos
