#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests, for checksums and names derived from content (never for secrets).
class Md5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  static Digest Of(std::string_view bytes);
  // The digest as 32 lower-case hexadecimal digits.
  static std::string HexOf(std::string_view bytes);
  // Whether the text has that form (bundle versions in the version table use it).
  static bool IsHex(std::string_view text);
};

}  // namespace engine
