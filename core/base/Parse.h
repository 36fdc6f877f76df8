#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnos {

// Numbers from text under the rules the game's data and messages were written for: optional
// white space around, an optional leading "+" or "-", ASCII decimal digits, "." as the decimal
// point; the value must fit its type. Nothing is answered for any other text.
class Parse {
 public:
  static std::optional<std::int32_t> Int32(std::string_view text);
  static std::optional<std::int64_t> Int64(std::string_view text);
  // Also an exponent ("1.5e3"), and the words "Infinity", "-Infinity" and "NaN". A value too
  // large for a float gives nothing; one too small gives zero.
  static std::optional<float> Float(std::string_view text);
};

}  // namespace varnos
