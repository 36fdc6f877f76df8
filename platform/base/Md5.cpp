/*
 * Hashes a byte string with nettle in one pass, writes the digest as hexadecimal and checks text
 * for that form.
 */
#include "platform/base/Md5.h"

#include <nettle/md5.h>

namespace engine {

Md5::Digest Md5::Of(std::string_view bytes) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  Digest digest{};
  md5_digest(&ctx, digest.size(), digest.data());
  return digest;
}

std::string Md5::HexOf(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  Digest digest = Of(bytes);
  std::string out;
  out.reserve(digest.size() * 2);
  for (std::uint8_t b : digest) {
    // High nibble first, so byte 0x3a becomes "3a".
    out += kHex[b >> 4];
    out += kHex[b & 0xf];
  }
  return out;
}

bool Md5::IsHex(std::string_view text) {
  // Upper-case digits are refused too, so accepted text compares directly with HexOf output.
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace engine
