#pragma once

#include <string_view>
#include <vector>

namespace varnos {

// Splits server and web replies at one separator character, dropping the empty parts, as the
// account and server records are read.
class TextParts {
 public:
  static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace varnos
