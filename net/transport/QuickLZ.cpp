#include "net/transport/QuickLZ.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>

namespace varnos {
namespace {

// The main loop runs while at least this many output bytes remain; the rest are literals.
constexpr std::size_t kTail = 11;

std::uint32_t Load32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

// The look-ahead word at pos. Bytes past the block read as zero: a token that needs them fails
// when it consumes them, and a look-ahead that is never used must not fail a good block.
[[gnu::always_inline]] inline std::uint32_t Peek(const std::uint8_t* in, std::size_t n,
                                                 std::size_t pos, std::size_t bytes) {
  if (pos + 4 <= n) {
    std::uint32_t v = Load32(in + pos);
    return bytes == 4 ? v : v & 0xFFFFFF;
  }
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < bytes && pos + i < n; ++i) v |= std::uint32_t{in[pos + i]} << (8 * i);
  return v;
}

std::uint32_t Hash(std::uint32_t g) { return ((g >> 12) ^ g) & (QuickLZ::kHashValues - 1); }

// The level 1 table of positions by hash, kept by each thread and not cleared per block. Each
// block numbers its positions from a base past every number an earlier block used, so that an
// entry of an earlier block lies outside the block's output and reads as position 0, as a
// cleared entry would: a block's output depends on the block alone. The table is cleared only
// when the numbers run out.
struct PositionTable {
  std::array<std::uint32_t, QuickLZ::kHashValues> entries{};
  std::uint32_t end = 0;  // past the numbers used so far

  // The base of a new block of `size` bytes.
  std::uint32_t Next(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max() - end) {
      entries.fill(0);
      end = 0;
    }
    const std::uint32_t base = end;
    end += static_cast<std::uint32_t>(size);
    return base;
  }
};

PositionTable& ThreadTable() {
  thread_local std::unique_ptr<PositionTable> table = std::make_unique<PositionTable>();
  return *table;
}

// Level 1 blocks smaller than this use the thread's table; larger ones clear a table of their
// own, which costs them less than numbering every position from a base.
constexpr std::size_t kSharedTableBelow = QuickLZ::kHashValues * sizeof(std::uint32_t);

// Where the level 1 positions go: a table cleared for the block (kShared false, base 0) or the
// thread's, numbered from the block's base.
template <bool kShared>
struct Positions {
  std::uint32_t* table = nullptr;
  std::uint32_t base = 0;

  // The output position an entry names; in the thread's table 0 for one outside the block's
  // output so far (of an earlier block, or cleared), as in a cleared table.
  [[gnu::always_inline]] std::size_t At(std::uint32_t hash, std::size_t d) const {
    if constexpr (!kShared) return table[hash];
    const std::size_t m = static_cast<std::uint32_t>(table[hash] - base);
    return m < d ? m : 0;
  }

  // Enters the positions after h up to `to`, each keyed by the hash of its 3 bytes. The bytes
  // are read once each, through a sliding window.
  [[gnu::always_inline]] void EnterUpTo(const std::uint8_t* out, std::ptrdiff_t& h,
                                        std::ptrdiff_t to) const {
    if (h >= to) return;
    std::uint32_t window = std::uint32_t{out[h + 1]} | std::uint32_t{out[h + 2]} << 8;
    while (h < to) {
      ++h;
      window |= std::uint32_t{out[h + 2]} << 16;
      const auto position = static_cast<std::uint32_t>(h);
      table[Hash(window)] = kShared ? base + position : position;
      window >>= 8;
    }
  }
};

// A match copied exactly, as if byte by byte: one byte repeated, or copies that each double
// what lies behind to copy from.
[[gnu::always_inline]] inline void CopyPattern(std::uint8_t* out, std::size_t d, std::size_t m,
                                               std::size_t count) {
  if (d - m == 1) {
    std::memset(out + d, out[m], count);
    return;
  }
  for (std::size_t at = d, end = d + count; at < end;) {
    const std::size_t step = std::min(at - m, end - at);
    std::memcpy(out + at, out + m, step);
    at += step;
  }
}

// As if byte by byte, so that an overlapping match repeats its pattern. Copies move sixteen or
// eight bytes at a time and may write past the match into output not yet written, which later
// items overwrite.
[[gnu::always_inline]] inline void CopyMatch(std::uint8_t* out, std::size_t size, std::size_t d,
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
  CopyPattern(out, d, m, count);
}

// The level 3 match forms by their low bits: the distance and length fields and the bytes used.
struct MatchForm {
  std::uint8_t distanceShift;
  std::uint32_t distanceMask;
  std::uint8_t lengthShift;
  std::uint8_t lengthMask;
  std::uint8_t lengthAdd;
  std::uint8_t used;
};
constexpr MatchForm kMatchForms[5] = {
    {2, 0x3F, 0, 0, 3, 1},        // ......00: distance 6 bits, length 3
    {2, 0x3FFF, 0, 0, 3, 2},      // ......01: distance 14 bits, length 3
    {6, 0x3FF, 2, 15, 3, 2},      // ......10: distance 10 bits, length 3-18
    {7, 0x1FFFF, 2, 31, 2, 3},    // ......11: distance 17 bits, length 2-33
    {15, 0x1FFFF, 7, 255, 3, 4},  // .0000011: distance 17 bits, length 3-258
};

// Literal bytes; short runs are moved sixteen bytes at a time when both buffers have room.
[[gnu::always_inline]] inline void CopyLiterals(std::uint8_t* out, std::size_t size, std::size_t d,
                                                const std::uint8_t* in, std::size_t n,
                                                std::size_t s, std::size_t count) {
  if (count <= 16 && d + 16 <= size && s + 16 <= n) {
    std::memcpy(out + d, in + s, 8);
    std::memcpy(out + d + 8, in + s + 8, 8);
    return;
  }
  std::memcpy(out + d, in + s, count);
}

// A match with room behind it for the widest copy: as CopyMatch without its checks of room, and
// one copy for the most common lengths, up to sixteen bytes.
[[gnu::always_inline]] inline void CopyMatchRoomy(std::uint8_t* out, std::size_t d, std::size_t m,
                                                  std::size_t count) {
  const std::size_t distance = d - m;
  if (distance >= 16) {
    std::memcpy(out + d, out + m, 16);
    for (std::size_t k = 16; k < count; k += 16) std::memcpy(out + d + k, out + m + k, 16);
    return;
  }
  if (distance >= 8) {
    for (std::size_t k = 0; k < count; k += 8) std::memcpy(out + d + k, out + m + k, 8);
    return;
  }
  CopyPattern(out, d, m, count);
}

// What one control word's 31 items can use at most: input (4 bytes a match, plus the widest
// literal copy and the look-ahead word) and output (the longest match and its widest copy), so
// that a control word with that much room left on both sides reads its items unchecked.
constexpr std::size_t kWordInput = 31 * 4 + 16 + 4;
constexpr std::size_t kItemOutput = 258 + 16;

// The items of control word c (not 0) while the output has room for the largest item; false
// for a match reaching before the output. The input must have kWordInput bytes at s.
[[gnu::always_inline]] inline bool UnpackRoomyWord(const std::uint8_t* in, std::size_t& s,
                                                   std::uint8_t* out, std::size_t size,
                                                   std::size_t& d, std::uint32_t& c) {
  while (c != 1 && size - d >= kItemOutput + kTail) {
    if (c & 1) {
      c >>= 1;
      const std::uint32_t f = Load32(in + s);
      const std::uint32_t low = f & 3;
      const MatchForm& form = kMatchForms[low + ((low == 3) & ((f & 127) == 3))];
      const std::size_t distance = (f >> form.distanceShift) & form.distanceMask;
      const std::size_t length = ((f >> form.lengthShift) & form.lengthMask) + form.lengthAdd;
      s += form.used;
      if (distance == 0 || distance > d) return false;
      CopyMatchRoomy(out, d, d - distance, std::max<std::size_t>(length, 3));
      d += length;
    } else {
      const auto run = static_cast<std::size_t>(std::countr_zero(c));
      if (run <= 16) {
        std::memcpy(out + d, in + s, 16);
      } else {
        std::memcpy(out + d, in + s, run);
      }
      d += run;
      s += run;
      c >>= run;
    }
  }
  return true;
}

// `positions` serves level 1 only.
template <int kLevel, bool kShared = false>
bool Unpack(const std::uint8_t* in, std::size_t n, std::size_t s, std::uint8_t* out,
            std::size_t size, Positions<kShared> positions = {}) {
  constexpr std::size_t kPeekBytes = kLevel == 1 ? 3 : 4;
  std::size_t d = 0;
  std::uint32_t c = 1;
  // Where the look-ahead word was last read; it goes stale only when a control word is read
  // inside the tail.
  std::size_t lookAt = s;
  std::ptrdiff_t h = -1;
  for (;;) {
    if (c == 1) {
      if (n - s < 4) return false;
      c = Load32(in + s);
      s += 4;
      if (d + kTail <= size) lookAt = s;
      if constexpr (kLevel == 3) {
        // Outside the tail, so the look-ahead is where the items start.
        if (c != 0 && n - s >= kWordInput && size - d >= kItemOutput + kTail) {
          if (!UnpackRoomyWord(in, s, out, size, d, c)) return false;
          lookAt = s;
          continue;
        }
      }
    }
    if (c & 1) {
      c >>= 1;
      const std::uint32_t f = Peek(in, n, lookAt, kPeekBytes);
      std::size_t m, length;
      if constexpr (kLevel == 1) {
        m = positions.At((f >> 4) & 0xFFF, d);
        if ((f & 0xF) != 0) {
          length = (f & 0xF) + 2;
          if (n - s < 2) return false;
          s += 2;
        } else {
          if (n - s < 3) return false;
          length = in[s + 2];
          s += 3;
        }
        if (m >= d) return false;
      } else {
        // By table rather than by branches, whose outcome the data decides.
        const std::uint32_t low = f & 3;
        const MatchForm& form = kMatchForms[low + ((low == 3) & ((f & 127) == 3))];
        const std::size_t distance = (f >> form.distanceShift) & form.distanceMask;
        length = ((f >> form.lengthShift) & form.lengthMask) + form.lengthAdd;
        const std::size_t used = form.used;
        if (n - s < used) return false;
        s += used;
        if (distance == 0 || distance > d) return false;
        m = d - distance;
      }
      const std::size_t written = std::max<std::size_t>(length, 3);
      if (size - d < written) return false;
      CopyMatch(out, size, d, m, written);
      const std::size_t start = d;
      d += length;
      if constexpr (kLevel == 1) {
        // Every position up to the match's start enters the table; those inside it do not.
        positions.EnterUpTo(out, h, static_cast<std::ptrdiff_t>(start));
      }
      lookAt = s;
      h = static_cast<std::ptrdiff_t>(d) - 1;
    } else if (d + kTail <= size) {
      // A run of literals: as many as the control word's clear bits announce, up to the tail.
      std::size_t run = c == 0 ? 32 : static_cast<std::size_t>(std::countr_zero(c));
      run = std::min(run, size - (kTail - 1) - d);
      if (n - s < run) return false;
      CopyLiterals(out, size, d, in, n, s, run);
      d += run;
      s += run;
      c = run >= 32 ? 0 : c >> run;
      if constexpr (kLevel == 1) {
        positions.EnterUpTo(out, h, static_cast<std::ptrdiff_t>(d) - 3);
      }
      lookAt = s;
    } else {
      // The tail: literals only, the control words among them skipped unread.
      while (d < size) {
        if (c == 1) {
          if (n - s < 4) return false;
          s += 4;
          c = 1u << 31;
        }
        // Literals until the control word is used up (it never is when it has no bit left).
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

}  // namespace

bool QuickLZ::Decompress(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out) {
  const std::size_t n = block.size();
  if (n == 0) return false;
  const std::uint8_t flags = block[0];
  const int level = Level(flags);
  if (level != 1 && level != 3) return false;
  const std::size_t header = HeaderLength(flags);
  if (n < header) return false;
  const std::uint32_t size = header == 9 ? Load32(block.data() + 5) : block[2];
  if (size > kMaxDecompressedSize) return false;
  if (!(flags & 1)) {
    if (n - header < size) return false;
    out.assign(block.begin() + static_cast<std::ptrdiff_t>(header),
               block.begin() + static_cast<std::ptrdiff_t>(header + size));
    return true;
  }
  out.resize(size);
  if (level == 3) return Unpack<3>(block.data(), n, header, out.data(), size);
  if (size < kSharedTableBelow) {
    PositionTable& shared = ThreadTable();
    const std::uint32_t base = shared.Next(size);
    return Unpack<1, true>(block.data(), n, header, out.data(), size,
                           Positions<true>{shared.entries.data(), base});
  }
  std::array<std::uint32_t, QuickLZ::kHashValues> table{};
  return Unpack<1>(block.data(), n, header, out.data(), size, Positions<false>{table.data(), 0});
}

}  // namespace varnos
