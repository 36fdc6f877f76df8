/*
 * Turns a password into a text that can be stored and checks a password against such a text. Make
 * draws a salt and writes scheme, count, salt and digest joined by "$"; Verify splits them again
 * and derives a digest with the stored count and salt, so both ends must agree on that layout and
 * on Derive.
 */
#include "tools/localserver/PasswordHash.h"

#include <nettle/pbkdf2.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/OsRandom.h"

namespace varnos::localserver {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
// Bounds on what a stored text may ask for, so that a damaged row cannot stall a login.
constexpr unsigned kMaxIterations = 10'000'000;

// The high half of a byte comes first: 0x3f gives "3f".
std::string Hex(const std::uint8_t* bytes, std::size_t n) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Unhex(std::string_view text) {
  // An odd length cannot be whole bytes.
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> out(text.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The end pointer is tested as well as the error: for "4g" the parse succeeds but stops after
    // the "4".
    auto [p, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, out[i], 16);
    if (ec != std::errc() || p != text.data() + 2 * i + 2) return std::nullopt;
  }
  return out;
}

std::array<std::uint8_t, PasswordHash::kHashBytes> Derive(std::string_view password,
                                                          unsigned iterations,
                                                          const std::vector<std::uint8_t>& salt) {
  std::array<std::uint8_t, PasswordHash::kHashBytes> out{};
  pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                     iterations, salt.size(), salt.data(), out.size(), out.data());
  return out;
}

}  // namespace

std::string PasswordHash::Make(std::string_view password, unsigned iterations) {
  std::vector<std::uint8_t> salt(kSaltBytes);
  engine::OsRandom::Fill(salt.data(), salt.size());
  auto hash = Derive(password, iterations, salt);
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" +
         Hex(salt.data(), salt.size()) + "$" + Hex(hash.data(), hash.size());
}

bool PasswordHash::Verify(std::string_view password, std::string_view stored) {
  std::array<std::string_view, 4> parts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The last part takes all that is left, so a further "$" ends up in the hash text and fails in
    // Unhex. Fewer than three separators are refused here.
    const std::size_t cut = i + 1 < parts.size() ? stored.find('$') : stored.size();
    if (cut == std::string_view::npos) return false;
    parts[i] = stored.substr(0, cut);
    stored = cut < stored.size() ? stored.substr(cut + 1) : std::string_view{};
  }
  if (parts[0] != kScheme) return false;
  unsigned iterations = 0;
  auto [p, ec] =
      std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations, 10);
  // Refuses trailing characters as in "31x", numbers too large for the type, and a count of 0.
  if (ec != std::errc() || p != parts[1].data() + parts[1].size() || iterations == 0 ||
      iterations > kMaxIterations)
    return false;
  auto salt = Unhex(parts[2]);
  auto expected = Unhex(parts[3]);
  // The length must be settled before the loop below, which reads kHashBytes bytes of the stored
  // digest.
  if (!salt || salt->empty() || !expected || expected->size() != kHashBytes) return false;
  auto actual = Derive(password, iterations, *salt);
  // Differences are gathered with OR, so the result is 0 only when all 32 bytes match.
  std::uint8_t diff = 0;
  for (std::size_t i = 0; i < kHashBytes; ++i) diff |= actual[i] ^ (*expected)[i];
  return diff == 0;
}

}  // namespace varnos::localserver
