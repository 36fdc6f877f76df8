#pragma once

#include <string>
#include <string_view>

namespace varnos::localserver {

// Salted PBKDF2-HMAC-SHA256 password hashes. The stored text carries its own iteration count and
// salt ("pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>"), so the count can rise later without
// invalidating the hashes already stored.
class PasswordHash {
 public:
  static constexpr unsigned kIterations = 310000;
  static constexpr std::size_t kSaltBytes = 16;
  static constexpr std::size_t kHashBytes = 32;

  // A new hash of the password with a fresh salt from the OS random source.
  static std::string Make(std::string_view password, unsigned iterations = kIterations);
  // Whether the password matches a stored hash; false for a stored text that does not parse.
  // The comparison takes the same time wherever the digests differ.
  static bool Verify(std::string_view password, std::string_view stored);
};

}  // namespace varnos::localserver
