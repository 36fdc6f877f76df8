/*
 * Packs bytes into a block made of a header and either the plain data or a stream of literals and
 * matches. Compress picks the level's matcher, falls back to stored data if allowed, and writes
 * the header last, when both sizes are known. Both matchers feed a Writer, which groups the items
 * under control words. Level 1 names a match by hash table slot, so its table must be updated in
 * exactly the steps the unpacker takes; level 3 writes the distance itself and is free in how it
 * searches.
 */
#include "tools/quicklz/QuickLzCompressor.h"

#include <algorithm>
#include <array>

namespace varnos {
namespace {

// Control words are reserved ahead of their 31 items and filled in as the items are written.
class Writer {
 public:
  explicit Writer(std::size_t reserve) { out.reserve(reserve); }
  void Literal(std::uint8_t b) {
    Item(false);
    out.push_back(b);
  }
  // The token goes out low byte first: 0x4573 in two bytes becomes 73 45.
  void Match(std::uint32_t token, int bytes) {
    Item(true);
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(token >> (8 * i)));
  }
  std::vector<std::uint8_t> Finish() {
    if (count_ == 0 && out.empty()) NewWord();  // an empty block still has its control word
    Store();
    return std::move(out);
  }
  std::vector<std::uint8_t> out;

 private:
  // Must run before the item's bytes are appended, so that a new control word lands ahead of them.
  // Bit i of the word belongs to item i.
  void Item(bool match) {
    if (count_ == 31 || out.empty()) {
      if (!out.empty()) Store();
      NewWord();
    }
    if (match) bits_ |= 1u << count_;
    ++count_;
  }
  void NewWord() {
    // An offset rather than a pointer, since the vector may move as it grows.
    word_ = out.size();
    out.insert(out.end(), 4, 0);
    bits_ = 0;
    count_ = 0;
  }
  void Store() {
    // Readers shift the word right once per item; the marker reaches bit 0 after 31 shifts, so a
    // value of 1 means the word is used up.
    std::uint32_t c = bits_ | 1u << 31;
    for (int i = 0; i < 4; ++i) out[word_ + i] = static_cast<std::uint8_t>(c >> (8 * i));
  }
  std::size_t word_ = 0;
  std::uint32_t bits_ = 0;
  int count_ = 0;
};

// Folds three bytes into a slot from 0 to 4095: "abc" is 0x636261, and 0x636 ^ 0x261 gives 0x457.
std::uint32_t Hash(const std::uint8_t* p) {
  std::uint32_t g = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
  return ((g >> 12) ^ g) & 0xFFF;
}

// The ranges may overlap, as in a run; the caller's limit keeps at + n inside the data.
std::size_t MatchLength(std::span<const std::uint8_t> data, std::size_t from, std::size_t at,
                        std::size_t limit) {
  std::size_t n = 0;
  while (n < limit && data[from + n] == data[at + n]) ++n;
  return n;
}

constexpr std::size_t kMinDistance = 3;

// Written as a sum because size - 11 would wrap for short data.
bool MayMatch(std::size_t d, std::size_t size) { return d + 11 <= size; }
// Longest match allowed at d: it must end 4 bytes before the end.
std::size_t Room(std::size_t d, std::size_t size, std::size_t cap) {
  // Needs MayMatch(d, size) to hold, which leaves room for at least 7 bytes.
  return std::min(cap, size - 4 - d);
}

std::vector<std::uint8_t> Level1(std::span<const std::uint8_t> data) {
  const std::size_t size = data.size();
  Writer w(size + size / 8 + 16);
  // An entry the block has not set names no position: unpackers need not clear their table.
  constexpr std::uint32_t kUnset = ~std::uint32_t{0};
  std::array<std::uint32_t, 4096> table;
  table.fill(kUnset);
  // The last position entered in the table; -1 before the first.
  std::ptrdiff_t h = -1;
  std::size_t d = 0;
  while (d < size) {
    if (MayMatch(d, size)) {
      const std::uint32_t key = Hash(&data[d]);
      const std::uint32_t m = table[key];
      std::size_t length = 0;
      if (m != kUnset) length = MatchLength(data, m, d, Room(d, size, 255));
      if (length >= 3) {
        // Lengths 3 to 17 are stored as 1 to 15 in the low four bits; 0 there marks the longer
        // form, with the length in the third byte. Slot 0x457 gives 0x4573 for length 5 and
        // 0x144570 for length 20.
        if (length <= 17) {
          w.Match(key << 4 | static_cast<std::uint32_t>(length - 2), 2);
        } else {
          w.Match(key << 4 | static_cast<std::uint32_t>(length) << 16, 3);
        }
        // Enters positions up to the match's start, then h jumps past the rest of the match.
        // Entering the inner positions would put this table out of step with the unpacker's.
        while (h < static_cast<std::ptrdiff_t>(d)) {
          ++h;
          table[Hash(&data[static_cast<std::size_t>(h)])] = static_cast<std::uint32_t>(h);
        }
        d += length;
        h = static_cast<std::ptrdiff_t>(d) - 1;
        continue;
      }
      w.Literal(data[d++]);
      // Stops at d - 3, the last position whose three bytes are already output. This also keeps
      // level 1 distances at 3 or more.
      while (h < static_cast<std::ptrdiff_t>(d) - 3) {
        ++h;
        table[Hash(&data[static_cast<std::size_t>(h)])] = static_cast<std::uint32_t>(h);
      }
      continue;
    }
    w.Literal(data[d++]);
  }
  return w.Finish();
}

// The shortest of the five match forms for a distance and length; 0 when none holds them.
int Level3Token(std::size_t distance, std::size_t length, std::uint32_t& token) {
  const auto dist = static_cast<std::uint32_t>(distance);
  const auto len = static_cast<std::uint32_t>(length);
  if (len == 3 && dist < 64) {
    token = dist << 2;
    return 1;
  }
  // Ten bits of distance, four of length and the tag 2: distance 100 and length 10 give 6400 + 28
  // + 2 = 6430.
  if (len <= 18 && dist < 1024) {
    token = dist << 6 | (len - 3) << 2 | 2;
    return 2;
  }
  if (len == 3 && dist < 16384) {
    token = dist << 2 | 1;
    return 2;
  }
  if (dist >= (1u << 17)) return 0;
  // Here length - 2 is 1 to 31, so bits 2 to 6 are not all zero; all zero marks the four-byte form
  // below.
  if (len <= 33) {
    token = dist << 7 | (len - 2) << 2 | 3;
    return 3;
  }
  // Eight bits hold length - 3, which is why Level3 caps a match at 258.
  token = dist << 15 | (len - 3) << 7 | 3;
  return 4;
}

std::vector<std::uint8_t> Level3(std::span<const std::uint8_t> data) {
  const std::size_t size = data.size();
  Writer w(size + size / 8 + 16);
  // Chains of earlier positions with the same hash, newest first.
  constexpr std::size_t kNone = ~std::size_t{0};
  std::vector<std::size_t> head(4096, kNone), previous(size, kNone);
  std::size_t d = 0;
  auto insert = [&](std::size_t p) {
    const std::uint32_t key = Hash(&data[p]);
    previous[p] = head[key];
    head[key] = p;
  };
  while (d < size) {
    if (MayMatch(d, size)) {
      std::size_t best = 0, bestDistance = 0;
      const std::size_t room = Room(d, size, 258);
      int tries = 16;
      for (std::size_t m = head[Hash(&data[d])]; m != kNone && tries > 0; m = previous[m]) {
        // The format's shortest distance is 3: a run repeats from 3 bytes back.
        if (d - m < kMinDistance) continue;
        // Chains run from new to old, so every later candidate is farther still.
        if (d - m >= (1u << 17)) break;
        --tries;
        std::size_t length = MatchLength(data, m, d, room);
        // On equal lengths the nearer match stays, which may fit a shorter token.
        if (length > best) {
          best = length;
          bestDistance = d - m;
        }
      }
      std::uint32_t token = 0;
      int bytes = best >= 3 ? Level3Token(bestDistance, best, token) : 0;
      if (bytes > 0) {
        w.Match(token, bytes);
        // Every position of the match can be entered, as the unpacker keeps no table at this
        // level.
        for (std::size_t k = 0; k < best; ++k) insert(d + k);
        d += best;
        continue;
      }
      insert(d);
    }
    w.Literal(data[d++]);
  }
  return w.Finish();
}

}  // namespace

std::vector<std::uint8_t> QuickLzCompressor::Compress(std::span<const std::uint8_t> data, int level,
                                                      Mode mode, Header header) {
  std::vector<std::uint8_t> body;
  bool compressed = mode != Mode::Stored;
  if (compressed) {
    body = level == 1 ? Level1(data) : Level3(data);
    // Equal size counts as no gain. Empty data would need a 4-byte control word, so Auto stores it
    // as a bare header.
    if (mode == Mode::Auto && body.size() >= data.size()) compressed = false;
  }
  if (!compressed) body.assign(data.begin(), data.end());
  // The total includes the header: a stored body of 252 bytes makes 255 and stays short, 253 makes
  // 256 and goes long.
  bool longHeader = header == Header::Long ||
                    (header == Header::Auto && (data.size() > 255 || body.size() + 3 > 255));
  std::size_t headerSize = longHeader ? 9 : 3;
  std::vector<std::uint8_t> out(headerSize);
  out.insert(out.end(), body.begin(), body.end());
  // Bit 0 says compressed, bit 1 long header, and the level starts at bit 2: level 3 compressed
  // with a long header is 15.
  out[0] = static_cast<std::uint8_t>((compressed ? 1 : 0) | (longHeader ? 2 : 0) | (level << 2));
  const auto total = static_cast<std::uint32_t>(out.size());
  const auto size = static_cast<std::uint32_t>(data.size());
  if (longHeader) {
    for (int i = 0; i < 4; ++i) {
      out[1 + i] = static_cast<std::uint8_t>(total >> (8 * i));
      out[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    }
  } else {
    out[1] = static_cast<std::uint8_t>(total);
    out[2] = static_cast<std::uint8_t>(size);
  }
  return out;
}

}  // namespace varnos
