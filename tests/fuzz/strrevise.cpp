// Arbitrary bytes as a packed payload, and as text that must survive packing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "net/transport/StrRevise.h"

namespace {

// Well-formed UTF-8 (no surrogates, nothing past U+10FFFF, shortest forms).
bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t n;
    // These bounds hold for the first byte after the lead only. 0xE0 needs 0xA0 or more and 0xF0
    // needs 0x90 or more, or a shorter form exists; 0xED stops at 0x9F, before the surrogates, and
    // 0xF4 at 0x8F, the end of U+10FFFF.
    unsigned lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      n = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // The lead and its n followers take n + 1 bytes: a 0xE5 (n = 2) with two bytes left is cut
    // short.
    if (s.size() - i <= n) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if (c < lo || c > hi) return false;
      lo = 0x80;
      hi = 0xBF;
    }
    i += n + 1;
  }
  return true;
}

bool HasTokenBytes(std::string_view s) {
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 1 && c <= 8) || (c >= 14 && c <= 16) || c == 23) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  try {
    std::string text = varnos::StrRevise::Decode(bytes);
    if (!ValidUtf8(text)) std::abort();
  } catch (const varnos::StrReviseError&) {
  }

  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::uint8_t> packed = varnos::StrRevise::Encode(text);
  if (packed.size() > size) std::abort();
  // Texts holding token bytes are left out of the round trip. This Decode stands outside the try,
  // so an error thrown for text that Encode itself packed ends the run as a failure.
  if (ValidUtf8(text) && !HasTokenBytes(text) && varnos::StrRevise::Decode(packed) != text) {
    std::abort();
  }
  return 0;
}
