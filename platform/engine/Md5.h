#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 digests, the form bundle versions and the version table use.
class Md5 {
 public:
  // 32 lower-case hexadecimal digits.
  static std::string Hex(std::string_view bytes);
  // Whether the text has that form.
  static bool IsHex(std::string_view text);
};

}  // namespace engine
