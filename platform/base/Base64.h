#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Base64 text (the standard alphabet with "=" padding).
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // The bytes; nothing when the text is not Base64 (white space is skipped).
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
