#include "net/transport/StrRevise.h"

#include <array>
#include <charconv>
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

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// A run of bytes from 0x80 up, the first from 0x81 up: well-formed sequences are kept, every
// maximal ill-formed part becomes one U+FFFD.
void AppendUtf8(std::string& out, const std::uint8_t* s, const std::uint8_t* end) {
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
      out += kReplacement;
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
      out.append(reinterpret_cast<const char*>(s), static_cast<std::size_t>(t - s));
    } else {
      out += kReplacement;
    }
    s = t;
  }
}

}  // namespace

void StrRevise::SetNumber(std::uint8_t* szTmp, std::size_t& nSize, std::uint64_t unVal,
                          bool bSigned) {
  std::size_t bytes;
  std::uint8_t type;
  if (unVal <= 0xFF) {
    bytes = 1;
    type = 1;
  } else if (unVal <= 0xFFFF) {
    bytes = 2;
    type = 3;
  } else if (unVal <= 0xFFFFFF) {
    bytes = 3;
    type = 5;
  } else if (unVal <= 0xFFFFFFFF) {
    bytes = 4;
    type = 7;
  } else {
    bytes = 8;
    type = 15;
  }
  szTmp[nSize++] = bSigned ? type : static_cast<std::uint8_t>(type + 1);
  for (std::size_t i = 0; i < bytes; ++i)
    szTmp[nSize++] = static_cast<std::uint8_t>(unVal >> (8 * i));
}

std::vector<std::uint8_t> StrRevise::Encode(std::string_view strSrc) {
  const std::size_t n = strSrc.size();
  std::vector<std::uint8_t> buffer(n);
  if (n == 0) return buffer;
  const auto* in = reinterpret_cast<const std::uint8_t*>(strSrc.data());
  std::uint8_t* out = buffer.data();
  std::size_t i = 0, w = 0;
  while (i < n) {
    if (in[i] != ' ') {
      const void* blank = std::memchr(in + i, ' ', n - i);
      std::size_t j =
          blank ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(blank) - in) : n;
      std::memcpy(out + w, in + i, j - i);
      w += j - i;
      i = j;
      continue;
    }
    if (i + 1 == n) {
      out[w++] = ' ';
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
      continue;
    }
    const bool negative = next == '-';
    const std::size_t k = negative ? i + 2 : i + 1;
    if (k < n && in[k] >= '1' && in[k] <= '9') {
      std::size_t e = k;
      std::uint64_t value = 0;
      while (e < n && in[e] >= '0' && in[e] <= '9' && e - k < 20) {
        value = value * 10 + (in[e] - '0');  // wraps only past 19 digits, which stay text
        ++e;
      }
      if (e - k <= 19) {
        SetNumber(out, w, value, negative);
        i = e;
        continue;
      }
    }
    // A blank before anything else is text; what follows it is copied by the first rule.
    out[w++] = ' ';
    ++i;
  }
  buffer.resize(w);
  return buffer;
}

std::string StrRevise::Decode(std::span<const std::uint8_t> lpSrc) {
  std::string out;
  if (lpSrc.empty()) return out;
  out.reserve(lpSrc.size() * 2);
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
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{p[1 + i]} << (8 * i);
        char digits[24];
        char* d = digits;
        if (!mark) *d++ = ' ';
        if (type & 1) *d++ = '-';
        d = std::to_chars(d, digits + sizeof digits, value).ptr;
        out.append(digits, d);
        mark = false;
        p += 1 + size;
        break;
      }
      case kJoin:
        out += ' ';
        mark = true;
        ++p;
        break;
      case kZeroToken:
        out += " 0";
        ++p;
        break;
      default:
        mark = false;
        while (p < end) {
          const std::uint8_t* q = p;
          while (q < end && kKinds[*q] == kText) ++q;
          out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(q - p));
          p = q;
          if (p == end || kKinds[*p] != kHigh) break;
          if (*p == 0x80) {
            out += "\xC2\x80";  // U+0080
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
  return out;
}

}  // namespace varnos
