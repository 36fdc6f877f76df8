/*
 * Unpacks a block while holding it to each rule of the format, and returns an empty string or the
 * first rule broken. Check validates the header and the announced sizes, then walks the items,
 * testing each match before copying it. For level 1 it rebuilds the hash table from the output in
 * the same steps as the compressor. On an error the output may be partly filled, so it counts only
 * with an empty result.
 */
#include "tools/quicklz/QuickLzStrictCheck.h"

#include <array>
#include <bitset>
#include <cstddef>

namespace varnos {
namespace {

// Matches start at least this many bytes before the end, and end at least kLiteralEnd before it.
constexpr std::size_t kMatchStart = 11;
constexpr std::size_t kLiteralEnd = 4;
constexpr std::size_t kMinDistance = 3;
constexpr std::size_t kMinLength = 3;
// No token unpacks to more than 86 times its own size: a larger announced size is a lie, refused
// before its buffer is made.
constexpr std::size_t kMaxGrowth = 86;

// Reads up to four bytes, low byte first; the caller makes sure they exist.
std::uint32_t Load(std::span<const std::uint8_t> p, std::size_t at, std::size_t bytes) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < bytes; ++i) v |= std::uint32_t{p[at + i]} << (8 * i);
  return v;
}

std::uint32_t Hash(std::uint32_t g) { return ((g >> 12) ^ g) & 0xFFF; }

std::string Where(const std::string& rule, std::size_t d, std::size_t s) {
  return rule + " (output byte " + std::to_string(d) + ", block byte " + std::to_string(s) + ")";
}

}  // namespace

std::string QuickLzStrictCheck::Check(std::span<const std::uint8_t> block,
                                      std::vector<std::uint8_t>& out) {
  out.clear();
  const std::size_t n = block.size();
  if (n == 0) return "an empty block";
  const std::uint8_t flags = block[0];
  const int level = (flags >> 2) & 3;
  if (level != 1 && level != 3) return "level " + std::to_string(level) + " is neither 1 nor 3";
  const std::size_t header = (flags & 2) ? 9 : 3;
  if (n < header) return "cut inside its header";
  const std::size_t own = header == 9 ? Load(block, 1, 4) : block[1];
  const std::size_t size = header == 9 ? Load(block, 5, 4) : block[2];
  if (own != n)
    return "announces " + std::to_string(own) + " bytes of its own but has " + std::to_string(n);
  if (!(flags & 1)) {
    if (n != header + size) return "a stored block that is not its header and its data";
    out.assign(block.begin() + static_cast<std::ptrdiff_t>(header), block.end());
    return "";
  }
  // The densest token is level 1's three-byte form with 255 bytes, 85 per byte. A block of 100
  // bytes may thus announce at most 8600.
  if (size > n * kMaxGrowth) return "announces more than its bytes can unpack to";
  out.resize(size);

  // The longest token of the level. This many bytes are loaded before the token's form is known,
  // so the checks after each item keep that load inside the block.
  const std::size_t look = level == 1 ? 3 : 4;
  std::array<std::uint32_t, 4096> table{};
  // Tells a slot that holds position 0 from one not yet written, as both read 0 in the table.
  std::bitset<4096> set;
  std::ptrdiff_t h = -1;
  // Enters positions after h up to `to`; the three bytes at each must already be output. Does
  // nothing when `to` is not past h.
  auto enter = [&](std::ptrdiff_t to) {
    while (h < to) {
      ++h;
      const auto p = static_cast<std::size_t>(h);
      const std::uint32_t key = Hash(Load(out, p, 3));
      table[key] = static_cast<std::uint32_t>(p);
      set.set(key);
    }
  };
  std::size_t s = header, d = 0;
  // A value of 1 is a used-up word, so the first round loads a real one.
  std::uint32_t c = 1;
  for (;;) {
    const bool main = d + kMatchStart <= size;
    if (c == 1) {
      if (n - s < 4) return Where("cut inside a control word", d, s);
      c = Load(block, s, 4);
      if (!(c >> 31)) return Where("a control word without its end marker", d, s);
      s += 4;
      if (main && n - s < look) return Where("the look-ahead runs past the block", d, s);
    }
    if (c & 1) {
      c >>= 1;
      if (!main) return Where("a match in the last 10 bytes", d, s);
      const std::uint32_t f = Load(block, s, look);
      std::size_t distance = 0, length = 0, used = 0;
      if (level == 1) {
        const std::uint32_t key = (f >> 4) & 0xFFF;
        if (!set.test(key)) return Where("a match through a table entry the block never set", d, s);
        distance = d - table[key];
        // Undoes Level1's token: 0x4573 is slot 0x457 with length 3 + 2 = 5; a zero low nibble
        // takes the length from the third byte.
        length = (f & 0xF) != 0 ? (f & 0xF) + 2 : f >> 16;
        used = (f & 0xF) != 0 ? 2 : 3;
      } else if ((f & 3) == 0) {
        distance = (f & 0xFF) >> 2;
        length = 3;
        used = 1;
      } else if ((f & 3) == 1) {
        distance = (f & 0xFFFF) >> 2;
        length = 3;
        used = 2;
      } else if ((f & 3) == 2) {
        // For 6430 this gives distance 100 and length 7 + 3 = 10.
        distance = (f & 0xFFFF) >> 6;
        length = ((f >> 2) & 15) + 3;
        used = 2;
      } else if ((f & 127) != 3) {
        distance = (f >> 7) & 0x1FFFF;
        length = ((f >> 2) & 31) + 2;
        used = 3;
      } else {
        distance = f >> 15;
        length = ((f >> 7) & 255) + 3;
        used = 4;
      }
      // Only level 1's three-byte form can get here, with a length byte of 0 to 2.
      if (length < kMinLength) return Where("a match shorter than 3 bytes", d, s);
      if (distance < kMinDistance)
        return Where("a match at distance " + std::to_string(distance), d, s);
      // With the next check this bounds the copy on both sides, so both must come before it.
      if (distance > d) return Where("a match that reaches before the output", d, s);
      if (d + length + kLiteralEnd > size)
        return Where("a match that ends in the last 4 bytes", d, s);
      s += used;
      // Copies forward byte by byte, because source and target may overlap: distance 3 and length
      // 7 after "abc" write "abcabca".
      for (std::size_t k = 0; k < length; ++k) out[d + k] = out[d - distance + k];
      const std::size_t start = d;
      d += length;
      // Follows the copy because the hash at the match's start covers bytes just written; h then
      // skips the inner positions, as in Level1.
      if (level == 1) enter(static_cast<std::ptrdiff_t>(start));
      h = static_cast<std::ptrdiff_t>(d) - 1;
      if (n - s < look) return Where("the look-ahead runs past the block", d, s);
      continue;
    }
    if (main) {
      if (s == n) return Where("cut before a literal", d, s);
      out[d++] = block[s++];
      c >>= 1;
      if (level == 1) enter(static_cast<std::ptrdiff_t>(d) - 3);
      if (n - s < look) return Where("the look-ahead runs past the block", d, s);
      continue;
    }
    // The last bytes: literals, the control words among them skipped unread.
    while (d < size) {
      if (c == 1) {
        if (n - s < 4) return Where("cut inside a control word", d, s);
        s += 4;
        // Stands in for the skipped word: 31 shifts bring it back to 1, when the next one is due.
        c = 1u << 31;
      }
      if (s == n) return Where("cut before a literal", d, s);
      out[d++] = block[s++];
      c >>= 1;
    }
    // The block must end exactly with its last literal. An empty compressed block also arrives
    // here, after its single control word.
    if (s != n) return Where(std::to_string(n - s) + " bytes after the last literal", d, s);
    return "";
  }
}

}  // namespace varnos
