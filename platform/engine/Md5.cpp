/*
 * Hashes bytes with nettle into lower-case hexadecimal text and checks whether a text has that
 * shape.
 */
#include "platform/engine/Md5.h"

#include <nettle/md5.h>

namespace engine {

std::string Md5::Hex(std::string_view bytes) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, sizeof digest, digest);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * MD5_DIGEST_SIZE);
  for (std::uint8_t b : digest) {
    // High half first: the byte 0x3f becomes "3f".
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

bool Md5::IsHex(std::string_view text) {
  // Upper-case digits fail below, so accepted versions can be compared as plain text.
  if (text.size() != 2 * MD5_DIGEST_SIZE) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace engine
