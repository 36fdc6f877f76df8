#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// DES in CBC mode with PKCS#7 padding, the local save's cipher. DES is a legacy cipher kept
// for the save format; it hides the saves from casual reading and is no protection against a
// determined reader. Keys are 8 bytes whose parity bits are ignored.
class Des {
 public:
  using Block = std::array<std::uint8_t, 8>;
  static constexpr std::size_t kBlockSize = 8;

  // The ciphertext: a multiple of 8 bytes, at least one block (an empty text is one block of
  // padding).
  static std::string Encrypt(std::string_view plain, const Block& key, const Block& iv);
  // The plain text; nothing, with the reason in `error`, when the length is not a positive
  // multiple of 8 or the padding is not valid PKCS#7.
  static std::optional<std::string> Decrypt(std::string_view cipher, const Block& key,
                                            const Block& iv, std::string* error = nullptr);
};

}  // namespace engine
