#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnos {

// A payload whose number token runs past its end.
class StrReviseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The payload codec of the game connection: text travels as UTF-8, except that a decimal integer
// after a blank becomes a type byte and 1, 2, 3, 4 or 8 little-endian magnitude bytes (odd types
// negative) and a lone zero field becomes the single byte 14. The decoder also knows 23, a blank
// that stands in for the next number's own blank. Stateless; safe on any thread.
//
//   "x 12ab" <-> 120, 2, 12, 97, 98        "x 0 " <-> 120, 14, 32        "x -7" <-> 120, 1, 7
//
// Bytes 1-8, 14-16 and 23 cannot travel as text: the decoder takes them for tokens.
class StrRevise {
 public:
  // Number token types; the odd one of each pair is negative.
  static constexpr std::uint8_t kZero = 14;
  static constexpr std::uint8_t kJoinedBlank = 23;

  // Never longer than the text's bytes; empty for the empty text.
  static std::vector<std::uint8_t> Encode(std::string_view strSrc);
  // The same into dst, which needs room for strSrc.size() bytes and must not overlap the text;
  // the bytes written.
  static std::size_t Encode(std::string_view strSrc, std::uint8_t* dst);
  // Throws StrReviseError when a number token is cut short. Invalid UTF-8 becomes U+FFFD.
  static std::string Decode(std::span<const std::uint8_t> lpSrc);
  // The same into out, whose storage is reused; out is unspecified after a throw.
  static void Decode(std::span<const std::uint8_t> lpSrc, std::string& out);
  // Writes the smallest token for the magnitude at szTmp[nSize] and advances nSize; szTmp needs
  // room for 9 bytes there.
  static void SetNumber(std::uint8_t* szTmp, std::size_t& nSize, std::uint64_t unVal, bool bSigned);
};

}  // namespace varnos
