#include "net/transport/StrRevise.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace varnos {
namespace {

enum Kind : std::uint8_t { kText, kNumber, kZeroToken, kJoin, kHigh };

constexpr std::array<Kind, 256> MakeKinds() {
  std::array<Kind, 256> k{};
  for (int b = 0; b < 256; ++b) k[b] = b >= 0x80 ? kHigh : kText;
  for (int b = 1; b <= 8; ++b) k[b] = kNumber;
  k[15] = k[16] = kNumber;
  k[StrRevise::kZero] = kZeroToken;
  k[StrRevise::kJoinedBlank] = kJoin;
  return k;
}
constexpr std::array<Kind, 256> kKinds = MakeKinds();

constexpr std::size_t MagnitudeSize(std::uint8_t type) { return type >= 15 ? 8 : (type + 1) / 2; }

// The magnitude bytes of a token: 1 to 4, else 8; each size's token types are 2 * size - 1 and
// 2 * size.
constexpr std::size_t MagnitudeBytes(std::uint64_t v) {
  const auto bytes = static_cast<std::size_t>((std::bit_width(v) + 7) / 8);
  return bytes == 0 ? 1 : bytes > 4 ? 8 : bytes;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Eight bytes as a number whose lowest byte is the first.
std::uint64_t Load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

// Bit 7 set in the lowest zero byte of v (bytes above it may show falsely); 0 when none is.
constexpr std::uint64_t ZeroBytes(std::uint64_t v) { return (v - kOnes) & ~v & kHighs; }
std::size_t FirstByte(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

// False only when all eight bytes lie in 0x18..0x7F, which is plain text: tokens are below
// 0x18 and bytes from 0x80 on are UTF-8 to check.
constexpr bool MaybeSpecial(std::uint64_t v) { return ((v - kOnes * 0x18) | v) & kHighs; }

// The eight decimal digits of v < 10^8 as ASCII, the first in the lowest byte: the halves,
// quarters and digits are split in parallel lanes of one word.
std::uint64_t EightDigits(std::uint64_t v) {
  std::uint64_t x = v / 10000 | (v % 10000) << 32;
  std::uint64_t q = ((x * 10486) >> 20) & 0x0000007F0000007Full;  // lane / 100 below 10^4
  x = q | (x - q * 100) << 16;
  q = ((x * 103) >> 10) & 0x000F000F000F000Full;  // lane / 10 below 100
  x = q | (x - q * 10) << 8;
  return x + kOnes * '0';
}

// Stores a word whose lowest byte goes first.
void Store64(char* out, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(out, &v, 8);
}

// The digits of v < 10^8 without leading zeros ("0" for 0); writes eight bytes at out.
char* ShortDecimal(char* out, std::uint64_t v) {
  const std::uint64_t digits = EightDigits(v);
  const std::uint64_t marks = digits - kOnes * '0';
  const int zeros = marks == 0 ? 7 : std::countr_zero(marks) / 8;
  Store64(out, digits >> (8 * zeros));
  return out + 8 - zeros;
}

// v in decimal; writes up to 24 bytes at out.
char* Decimal(char* out, std::uint64_t v) {
  constexpr std::uint64_t kE8 = 100'000'000;
  if (v < kE8) return ShortDecimal(out, v);
  const std::uint64_t low = v % kE8;
  v /= kE8;
  if (v < kE8) {
    out = ShortDecimal(out, v);
  } else {
    out = ShortDecimal(out, v / kE8);
    Store64(out, EightDigits(v % kE8));
    out += 8;
  }
  Store64(out, EightDigits(low));
  return out + 8;
}

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// A run of bytes from 0x80 up, the first from 0x81 up: well-formed sequences are kept, every
// maximal ill-formed part becomes one U+FFFD.
template <class Out>
void AppendUtf8(Out& out, const std::uint8_t* s, const std::uint8_t* end) {
  while (s < end) {
    std::uint8_t b = *s;
    int need = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b == 0xE0) {
      need = 2;
      lo = 0xA0;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
      need = 2;
    } else if (b == 0xED) {
      need = 2;
      hi = 0x9F;
    } else if (b == 0xF0) {
      need = 3;
      lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
      need = 3;
    } else if (b == 0xF4) {
      need = 3;
      hi = 0x8F;
    } else {
      out.Append(kReplacement, 3);
      ++s;
      continue;
    }
    const std::uint8_t* t = s + 1;
    int got = 0;
    for (; got < need && t < end && *t >= lo && *t <= hi; ++got, ++t) {
      lo = 0x80;
      hi = 0xBF;
    }
    if (got == need) {
      out.Append(s, static_cast<std::size_t>(t - s));
    } else {
      out.Append(kReplacement, 3);
    }
    s = t;
  }
}

}  // namespace

void StrRevise::SetNumber(std::uint8_t* szTmp, std::size_t& nSize, std::uint64_t unVal,
                          bool bSigned) {
  const std::size_t bytes = MagnitudeBytes(unVal);
  szTmp[nSize++] = static_cast<std::uint8_t>(2 * bytes - (bSigned ? 1 : 0));
  for (std::size_t i = 0; i < bytes; ++i)
    szTmp[nSize++] = static_cast<std::uint8_t>(unVal >> (8 * i));
}

std::vector<std::uint8_t> StrRevise::Encode(std::string_view strSrc) {
  std::vector<std::uint8_t> buffer(strSrc.size());
  if (buffer.empty()) return buffer;
  buffer.resize(Encode(strSrc, buffer.data()));
  return buffer;
}

std::size_t StrRevise::Encode(std::string_view strSrc, std::uint8_t* out) {
  const std::size_t n = strSrc.size();
  const auto* in = reinterpret_cast<const std::uint8_t*>(strSrc.data());
  // No token is longer than the text it stands for, so w never passes i: eight bytes stored
  // at w while eight remain to read at i stay inside the buffer.
  std::size_t i = 0, w = 0;
  while (i < n) {
    // Text up to the next blank.
    while (n - i >= 8) {
      std::memcpy(out + w, in + i, 8);
      const std::uint64_t blanks = ZeroBytes(Load64(in + i) ^ (kOnes * ' '));
      if (blanks == 0) {
        i += 8;
        w += 8;
        continue;
      }
      const std::size_t k = FirstByte(blanks);
      i += k;
      w += k;
      break;
    }
    while (i < n && in[i] != ' ') out[w++] = in[i++];
    // A blank and what it starts.
    while (i < n) {
      if (i + 1 == n) {
        out[w++] = ' ';
        ++i;
        break;
      }
      const std::uint8_t next = in[i + 1];
      if (next == ' ') {
        out[w++] = ' ';
        ++i;
        continue;
      }
      if (next == '0' && i + 2 < n && (in[i + 2] == ' ' || in[i + 2] == 0)) {
        out[w++] = kZero;
        i += 2;
        if (in[i] == ' ') continue;
        break;
      }
      const bool negative = next == '-';
      const std::size_t k = negative ? i + 2 : i + 1;
      if (k < n && in[k] >= '1' && in[k] <= '9') {
        // At most 20 digits read: 20 and more stay text (19 never wrap).
        const std::size_t limit = std::min(n, k + 20);
        std::size_t e = k;
        std::uint64_t value = 0;
        for (unsigned digit; e < limit && (digit = in[e] - unsigned{'0'}) <= 9; ++e)
          value = value * 10 + digit;
        if (e - k <= 19) {
          if (w + 9 <= n) {
            // The magnitude as one word, of which the token keeps its bytes.
            const std::size_t bytes = MagnitudeBytes(value);
            out[w] = static_cast<std::uint8_t>(2 * bytes - (negative ? 1 : 0));
            std::uint64_t le = value;
            if constexpr (std::endian::native == std::endian::big) le = __builtin_bswap64(le);
            std::memcpy(out + w + 1, &le, 8);
            w += 1 + bytes;
          } else {
            SetNumber(out, w, value, negative);
          }
          i = e;
          if (i < n && in[i] == ' ') continue;
          break;
        }
      }
      // A blank before anything else is text, and so is what follows it.
      out[w++] = ' ';
      ++i;
      break;
    }
  }
  return w;
}

namespace {

// The decoder's output: written through a pointer, with room made before each piece.
class Sink {
 public:
  Sink(std::string& s, std::size_t first) : s_(s) {
    s_.resize(first);
    p_ = s_.data();
    end_ = p_ + s_.size();
  }
  // Room for k more bytes at p().
  [[gnu::always_inline]] char* Room(std::size_t k) {
    if (static_cast<std::size_t>(end_ - p_) < k) Grow(k);
    return p_;
  }
  void Advance(std::size_t k) { p_ += k; }
  void Set(char* p) { p_ = p; }
  void Append(const void* src, std::size_t k) {
    std::memcpy(Room(k), src, k);
    p_ += k;
  }
  void Finish() { s_.resize(static_cast<std::size_t>(p_ - s_.data())); }

 private:
  void Grow(std::size_t k) {
    const std::size_t used = static_cast<std::size_t>(p_ - s_.data());
    s_.resize(std::max(s_.size() * 2, used + k));
    p_ = s_.data() + used;
    end_ = s_.data() + s_.size();
  }

  std::string& s_;
  char* p_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace

std::string StrRevise::Decode(std::span<const std::uint8_t> lpSrc) {
  std::string out;
  Decode(lpSrc, out);
  return out;
}

void StrRevise::Decode(std::span<const std::uint8_t> lpSrc, std::string& text) {
  text.clear();
  if (lpSrc.empty()) return;
  // Most payloads grow by less than half; the rest make room as they go.
  Sink out(text, lpSrc.size() + lpSrc.size() / 2 + 32);
  const std::uint8_t* p = lpSrc.data();
  const std::uint8_t* const end = p + lpSrc.size();
  bool mark = false;
  while (p < end) {
    const std::uint8_t type = *p;
    switch (kKinds[type]) {
      case kNumber: {
        const std::size_t size = MagnitudeSize(type);
        if (static_cast<std::size_t>(end - p - 1) < size) {
          throw StrReviseError("a number token runs past the end of the payload");
        }
        std::uint64_t value;
        if (end - p >= 9) {
          value = Load64(p + 1);
          if (size < 8) value &= (std::uint64_t{1} << (8 * size)) - 1;
        } else {
          value = 0;
          for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{p[1 + i]} << (8 * i);
        }
        // A blank, a sign and 20 digits at most, the digits written in words of eight.
        char* d = out.Room(32);
        if (!mark) *d++ = ' ';
        if (type & 1) *d++ = '-';
        out.Set(Decimal(d, value));
        mark = false;
        p += 1 + size;
        break;
      }
      case kJoin:
        *out.Room(1) = ' ';
        out.Advance(1);
        mark = true;
        ++p;
        break;
      case kZeroToken:
        std::memcpy(out.Room(2), " 0", 2);
        out.Advance(2);
        ++p;
        break;
      default:
        mark = false;
        while (p < end) {
          // Plain text, eight bytes at a time while no byte can be a token or above 0x7F.
          const std::uint8_t* q = p;
          while (end - q >= 8 && !MaybeSpecial(Load64(q))) q += 8;
          while (q < end && kKinds[*q] == kText) ++q;
          out.Append(p, static_cast<std::size_t>(q - p));
          p = q;
          if (p == end || kKinds[*p] != kHigh) break;
          if (*p == 0x80) {
            out.Append("\xC2\x80", 2);  // U+0080
            ++p;
            continue;
          }
          q = p + 1;
          while (q < end && *q >= 0x80) ++q;
          AppendUtf8(out, p, q);
          p = q;
        }
        break;
    }
  }
  out.Finish();
}

}  // namespace varnos
