/*
 * Holds two variants of one decompressor so that their speed can be compared. Decompress checks
 * the header and sizes the output, then Unpack works through control words whose bits, lowest
 * first, say whether a match or a literal byte follows. The template flag selects how matches are
 * decoded and copied, while the bounds checks and the handling of the last bytes are shared.
 */
#include "bench/QuickLzBaselines.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace bench {
namespace {

// Matches and fast literal runs start only while at least this many output bytes are left; the
// final loop in Unpack writes the rest as literals.
constexpr std::size_t kTail = 11;

std::uint32_t Load32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

// Bytes beyond the input read as zero, so a match can be decoded near the end before its length is
// checked.
[[gnu::always_inline]] inline std::uint32_t Peek(const std::uint8_t* in, std::size_t n,
                                                 std::size_t pos) {
  if (pos + 4 <= n) return Load32(in + pos);
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4 && pos + i < n; ++i) v |= std::uint32_t{in[pos + i]} << (8 * i);
  return v;
}

[[gnu::always_inline]] inline void CopyLiterals(std::uint8_t* out, std::size_t size, std::size_t d,
                                                const std::uint8_t* in, std::size_t n,
                                                std::size_t s, std::size_t count) {
  // Copies 16 bytes whatever the count, which is cheaper than a variable length. A run of 5 writes
  // 11 bytes too many, which stay inside the buffer and are overwritten by later output.
  if (count <= 16 && d + 16 <= size && s + 16 <= n) {
    std::memcpy(out + d, in + s, 8);
    std::memcpy(out + d + 8, in + s + 8, 8);
    return;
  }
  std::memcpy(out + d, in + s, count);
}

// The earlier copies of a match.
[[gnu::always_inline]] inline void CopyBytewise(std::uint8_t* out, std::size_t size, std::size_t d,
                                                std::size_t m, std::size_t count) {
  // From a distance of 8 each step reads only finished bytes. Closer matches overlap and must go
  // byte by byte, so that fresh output is repeated.
  if (d - m >= 8 && d + count + 8 <= size) {
    for (std::size_t k = 0; k < count; k += 8) std::memcpy(out + d + k, out + m + k, 8);
    return;
  }
  for (std::size_t k = 0; k < count; ++k) out[d + k] = out[m + k];
}

[[gnu::always_inline]] inline void CopyWide(std::uint8_t* out, std::size_t size, std::size_t d,
                                            std::size_t m, std::size_t count) {
  const std::size_t distance = d - m;
  if (distance >= 16 && d + count + 16 <= size) {
    for (std::size_t k = 0; k < count; k += 16) std::memcpy(out + d + k, out + m + k, 16);
    return;
  }
  if (distance >= 8 && d + count + 8 <= size) {
    for (std::size_t k = 0; k < count; k += 8) std::memcpy(out + d + k, out + m + k, 8);
    return;
  }
  if (distance == 1) {
    std::memset(out + d, out[m], count);
    return;
  }
  // Doubles the repeated pattern without overlapping copies: distance 3 and count 10 are copied as
  // 3, 6 and 1 bytes.
  for (std::size_t at = d, end = d + count; at < end;) {
    const std::size_t step = std::min(at - m, end - at);
    std::memcpy(out + at, out + m, step);
    at += step;
  }
}

struct MatchForm {
  std::uint8_t distanceShift;
  std::uint32_t distanceMask;
  std::uint8_t lengthShift;
  std::uint8_t lengthMask;
  std::uint8_t lengthAdd;
  std::uint8_t used;
};
// Indexed by the low two bits, with the fifth row for low seven bits equal to 3. For f = 0x146 the
// low bits are 2, so the distance is 0x146 >> 6 = 5, the length is 1 + 3 = 4, and two input bytes
// are used.
constexpr MatchForm kMatchForms[5] = {
    {2, 0x3F, 0, 0, 3, 1},     {2, 0x3FFF, 0, 0, 3, 2},     {6, 0x3FF, 2, 15, 3, 2},
    {7, 0x1FFFF, 2, 31, 2, 3}, {15, 0x1FFFF, 7, 255, 3, 4},
};

// kTable: the forms by table and wide match copies (the unpacker before its per-control-word
// checks); else by branches with bytewise copies (before the speed work).
template <bool kTable>
bool Unpack(const std::uint8_t* in, std::size_t n, std::size_t s, std::uint8_t* out,
            std::size_t size) {
  std::size_t d = 0;
  // A value of 1 means the control word is used up, so the first pass loads one. The top bit of a
  // word serves as the end mark: after 31 shifts it is all that remains.
  std::uint32_t c = 1;
  std::size_t lookAt = s;
  for (;;) {
    if (c == 1) {
      if (n - s < 4) return false;
      c = Load32(in + s);
      s += 4;
      if (d + kTail <= size) lookAt = s;
    }
    if (c & 1) {
      c >>= 1;
      const std::uint32_t f = Peek(in, n, lookAt);
      std::size_t distance, length, used;
      if constexpr (kTable) {
        const std::uint32_t low = f & 3;
        // Adds 1 to index 3 for the longest form without a branch.
        const MatchForm& form = kMatchForms[low + ((low == 3) & ((f & 127) == 3))];
        distance = (f >> form.distanceShift) & form.distanceMask;
        length = ((f >> form.lengthShift) & form.lengthMask) + form.lengthAdd;
        used = form.used;
      } else if ((f & 3) == 0) {
        distance = (f & 0xFF) >> 2;
        length = 3;
        used = 1;
      } else if ((f & 3) == 1) {
        distance = (f & 0xFFFF) >> 2;
        length = 3;
        used = 2;
      } else if ((f & 3) == 2) {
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
      if (n - s < used) return false;
      s += used;
      // A match must begin inside the output written so far, which also keeps d - distance from
      // wrapping.
      if (distance == 0 || distance > d) return false;
      const std::size_t m = d - distance;
      // At least three bytes are written even for a length of 2, while d advances by the true
      // length. The space check therefore uses the larger number.
      const std::size_t written = std::max<std::size_t>(length, 3);
      if (size - d < written) return false;
      if constexpr (kTable) {
        CopyWide(out, size, d, m, written);
      } else {
        CopyBytewise(out, size, d, m, written);
      }
      d += length;
      lookAt = s;
    } else if (d + kTail <= size) {
      // The zeros below the next set bit are the literals before the next match: binary 11000
      // gives a run of 3.
      std::size_t run = c == 0 ? 32 : static_cast<std::size_t>(std::countr_zero(c));
      // Stops the run ten bytes before the end, where the final loop takes over.
      run = std::min(run, size - (kTail - 1) - d);
      if (n - s < run) return false;
      CopyLiterals(out, size, d, in, n, s, run);
      d += run;
      s += run;
      // Shifting a 32-bit value by 32 is undefined, hence the separate case.
      c = run >= 32 ? 0 : c >> run;
      lookAt = s;
    } else {
      while (d < size) {
        if (c == 1) {
          if (n - s < 4) return false;
          // The word's contents no longer matter here, so its four bytes are skipped and replaced
          // by a mark for 31 literals.
          s += 4;
          c = 1u << 31;
        }
        std::size_t run = c == 0 ? size - d : static_cast<std::size_t>(std::bit_width(c) - 1);
        run = std::min(run, size - d);
        if (n - s < run) return false;
        std::memcpy(out + d, in + s, run);
        d += run;
        s += run;
        c = run >= 32 ? 0 : c >> run;
      }
      return true;
    }
  }
}

template <bool kTable>
bool Decompress(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out) {
  const std::size_t n = block.size();
  // Bit 0 and bits 2 and 3 must be set. Bit 1 selects the header: 0x0F means nine bytes with the
  // size at offset 5, 0x0D means three bytes with the size at offset 2.
  if (n == 0 || (block[0] & 1) == 0 || ((block[0] >> 2) & 3) != 3) return false;
  const std::size_t header = (block[0] & 2) ? 9 : 3;
  if (n < header) return false;
  const std::uint32_t size = header == 9 ? Load32(block.data() + 5) : block[2];
  // Refuses more than 4,194,304 bytes before resize, so a damaged header cannot ask for gigabytes.
  if (size > (std::uint32_t{4} << 20)) return false;
  // The output is resized before unpacking, so after a false result it may hold partial data.
  out.resize(size);
  return Unpack<kTable>(block.data(), n, header, out.data(), size);
}

}  // namespace

bool UnpackLevel3Before(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out) {
  return Decompress<false>(block, out);
}

bool UnpackLevel3Checked(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out) {
  return Decompress<true>(block, out);
}

}  // namespace bench
