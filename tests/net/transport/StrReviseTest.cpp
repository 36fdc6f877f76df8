/*
 * Checks StrRevise, which packs blank-led numbers of a text line into binary tokens and unpacks
 * them again. Tables of literal bytes fix the format first, then a round trip runs over realistic
 * and random lines. Finally ModelEncode and ModelDecode, plain byte-at-a-time versions, serve as
 * the reference that Encode and Decode must equal on random input. A change to the format
 * therefore has to be made in the tables and in both models as well.
 */
#include "net/transport/StrRevise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace varnos {
namespace {

using Bytes = std::vector<std::uint8_t>;

// As an expected value this means that nothing was packed: the output is the text's own bytes.
Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Read in both directions: the encode test goes from text to packed, the decode test from packed
// to text. Decode rows may hold payloads that Encode would not produce, such as ill-formed UTF-8.
struct EncodeCase {
  std::string text;
  Bytes packed;
};

TEST(StrReviseTest, EncodesTheByteExamples) {
  // A token replaces the blank as well as the digits, with its value in little-endian order: "
  // 300" becomes 4, 44, 1, since 44 + 1 * 256 = 300. Odd markers are negative. "-0", "007" and a
  // 20-digit number stay text.
  const std::vector<EncodeCase> cases = {
      {"x 12ab", {120, 2, 12, 97, 98}},
      {"x 0 ", {120, 14, 32}},
      {"x 0", {120, 32, 48}},  // a zero at the very end stays text
      {"x  5", {120, 32, 2, 5}},
      {"x -7", {120, 1, 7}},
      {"x -0", B("x -0")},
      {"x 007", B("x 007")},
      {"x -", B("x -")},
      {"x 300", {120, 4, 44, 1}},
      {"x 70000", {120, 6, 112, 17, 1}},
      {"x 16777216", {120, 8, 0, 0, 0, 1}},
      {"x 4294967296", {120, 16, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"x -255", {120, 1, 255}},
      {"x 256", {120, 4, 0, 1}},
      {"x 9999999999999999999", {120, 16, 255, 255, 231, 137, 4, 35, 199, 138}},
      {"x 99999999999999999999", B("x 99999999999999999999")},
      {"12 34", {'1', '2', 2, 34}},                   // the first field is always copied
      {"ab12 x", B("ab12 x")},                        // digits glued after letters stay text
      {std::string("x 0\0y", 5), {120, 14, 0, 'y'}},  // a zero before a NUL byte is packed too
      {" ", {32}},
      {"sHeart 5 -1", {'s', 'H', 'e', 'a', 'r', 't', 2, 5, 1, 1}},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrRevise::Encode(c.text), c.packed);
    EXPECT_LE(StrRevise::Encode(c.text).size(), c.text.size());
  }
  EXPECT_TRUE(StrRevise::Encode("").empty());
}

TEST(StrReviseTest, SetNumberPicksTheSmallestToken) {
  struct Case {
    std::uint64_t value;
    bool negative;
    Bytes token;
  };
  // The values sit on the edges of the widths. One to four value bytes are used as needed, then
  // eight at once, so 0x100000000 takes marker 15 or 16 by sign.
  const std::vector<Case> cases = {
      {0, false, {2, 0}},
      {255, true, {1, 255}},
      {0xFFFF, false, {4, 255, 255}},
      {0x10000, true, {5, 0, 0, 1}},
      {0xFFFFFFFF, false, {8, 255, 255, 255, 255}},
      {0x100000000, true, {15, 0, 0, 0, 0, 1, 0, 0, 0}},
      {~std::uint64_t{0}, false, {16, 255, 255, 255, 255, 255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    std::uint8_t buffer[16] = {};
    // Starting at 3 shows that the token is written at size and that size moves past it. The
    // longest token, nine bytes, ends at 12, inside the buffer.
    std::size_t size = 3;
    StrRevise::SetNumber(buffer, size, c.value, c.negative);
    EXPECT_EQ(Bytes(buffer + 3, buffer + size), c.token) << c.value;
  }
}

TEST(StrReviseTest, DecodesTokensAndText) {
  // A number token brings its own blank unless a 23 came before it, which already wrote that
  // blank.
  const std::vector<EncodeCase> cases = {
      {" 5", {23, 2, 5}},        // one blank, not two
      {"  05", {23, 14, 2, 5}},  // the mark survives the zero token
      {"a 5", {'a', 23, 2, 5}},
      {"x 12ab", {120, 2, 12, 97, 98}},
      {"\xE4\xB8\xAD 1", {228, 184, 173, 2, 1}},
      {"x -4294967296", {'x', 15, 0, 0, 0, 0, 1, 0, 0, 0}},
      {" -0", {1, 0}},
      {"a\xC2\x80"
       "b",
       {'a', 0x80, 'b'}},  // 0x80 alone is U+0080
      {"\xEF\xBF\xBD"
       "a",
       {0xC3, 'a'}},                               // a cut sequence
      {"\xEF\xBF\xBD\xEF\xBF\xBD", {0xFF, 0xFE}},  // bytes that never start UTF-8
      {"\xEF\xBF\xBD", {0xE4, 0xB8}},              // one replacement per ill-formed part
      // An encoded surrogate: each of its bytes is an ill-formed part.
      {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", {0xED, 0xA0, 0x80}},
      {"\xF0\x9F\x98\x80", {0xF0, 0x9F, 0x98, 0x80}},
      {"a#b", {'a', '#', 'b'}},
  };
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(StrRevise::Decode(c.packed), c.text) << c.text;
  }
  EXPECT_EQ(StrRevise::Decode({}), "");
}

TEST(StrReviseTest, ACutNumberTokenIsAnError) {
  // Each payload ends before its last token has all its value bytes: 6 needs three and gets two,
  // 16 needs eight and gets seven.
  for (const Bytes& bytes : {Bytes{'x', 2}, Bytes{'x', 4, 1}, Bytes{6, 1, 2}, Bytes{8, 1, 2, 3},
                             Bytes{16, 1, 2, 3, 4, 5, 6, 7}, Bytes{'a', 23, 15}}) {
    EXPECT_THROW(StrRevise::Decode(bytes), StrReviseError);
  }
}

// Texts free of the token bytes decode back to themselves.
TEST(StrReviseTest, RoundTripsMessageTexts) {
  std::vector<std::string> texts = {
      "sUser 12 300 -70000 0 name 0 4294967296 9223372036854775807 -9223372036854775808",
      "sLoadItem 1001,5,1|1002,3,0 0",
      "cLogin 18446744073709551615 player_1",
      "sText 5 a,,b   12  0  -0  007 0",
      "sPartner \xE5\x90\x8D\xE5\xAD\x97 3 -1",
      "  leading  and trailing  ",
      "x 12ab 34-5 -6x",
  };
  // A fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string alphabet = "0123456789 -ab,|";
  for (int i = 0; i < 500; ++i) {
    std::string t;
    for (int n = static_cast<int>(random() % 40); n > 0; --n)
      t += alphabet[random() % alphabet.size()];
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    EXPECT_EQ(StrRevise::Decode(StrRevise::Encode(t)), t) << t;
  }
}

// The codec a byte at a time, as it was written first: the model the word-at-a-time codec must
// match byte for byte.
Bytes ModelEncode(std::string_view text) {
  const auto* in = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t n = text.size();
  // No step writes more bytes than it consumes, so w never passes i. The nine spare bytes leave
  // room for a longest token even at the end.
  Bytes out(n + 9);
  std::size_t i = 0, w = 0;
  while (i < n) {
    if (in[i] != ' ') {
      out[w++] = in[i++];
      continue;
    }
    // A final blank has no successor, so it must be handled before in[i + 1] is read.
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
    // Consumes the blank and the zero but not what follows, so that a following blank can open the
    // next token: "x 0 5" gives 120, 14, 2, 5.
    if (next == '0' && i + 2 < n && (in[i + 2] == ' ' || in[i + 2] == 0)) {
      out[w++] = StrRevise::kZero;
      i += 2;
      continue;
    }
    const bool negative = next == '-';
    const std::size_t k = negative ? i + 2 : i + 1;
    // A leading zero is turned away because the value alone could not restore it.
    if (k < n && in[k] >= '1' && in[k] <= '9') {
      std::size_t e = k;
      std::uint64_t value = 0;
      // Stops at 20 digits, enough to tell that a run is too long. Any 19-digit value fits 64
      // bits; a 20-digit one may wrap, but is then discarded.
      while (e < n && in[e] >= '0' && in[e] <= '9' && e - k < 20)
        value = value * 10 + (in[e++] - '0');
      if (e - k <= 19) {
        StrRevise::SetNumber(out.data(), w, value, negative);
        i = e;
        continue;
      }
    }
    // Just the blank is copied here; the digits after it follow as ordinary text.
    out[w++] = ' ';
    ++i;
  }
  out.resize(w);
  return out;
}

std::string ModelDecode(const Bytes& in) {
  std::string out;
  // Set by a joined blank so that the next number adds no second one. Text clears it, a zero token
  // does not: 23, 14, 2, 5 gives "  05".
  bool mark = false;
  // Inside a run of bytes from 0x80 up that began with a byte above 0x80.
  bool run = false;
  for (std::size_t p = 0; p < in.size();) {
    const std::uint8_t b = in[p];
    if (b < 0x80) run = false;
    if ((b >= 1 && b <= 8) || b == 15 || b == 16) {
      // Markers pair up by width: 1 and 2 take one byte, 3 and 4 two, 7 and 8 four.
      const std::size_t size = b >= 15 ? 8 : (b + 1) / 2;
      if (in.size() - p - 1 < size) throw StrReviseError("cut");
      std::uint64_t value = 0;
      for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{in[p + 1 + i]} << (8 * i);
      out += std::string(mark ? "" : " ") + (b & 1 ? "-" : "") + std::to_string(value);
      mark = false;
      p += 1 + size;
    } else if (b == StrRevise::kJoinedBlank) {
      out += ' ';
      mark = true;
      ++p;
    } else if (b == StrRevise::kZero) {
      out += " 0";  // a joined blank before it still stands for the next number's
      ++p;
    } else if (b < 0x80) {
      out += static_cast<char>(b);
      mark = false;
      ++p;
    } else if (b == 0x80 && !run) {
      out += "\xC2\x80";  // U+0080, only where no run goes on
      mark = false;
      ++p;
    } else {
      // A well-formed UTF-8 sequence is kept, anything else is one U+FFFD per maximal part.
      mark = false;
      run = true;
      std::size_t need = 0;
      // Bounds for the second byte alone. The narrowed ones shut out overlong forms, surrogates
      // and values above U+10FFFF.
      std::uint8_t lo = 0x80, hi = 0xBF;
      if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
      } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
      } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
      }
      std::size_t got = 0;
      while (got < need && p + 1 + got < in.size() && in[p + 1 + got] >= lo &&
             in[p + 1 + got] <= hi) {
        ++got;
        lo = 0x80;
        hi = 0xBF;
      }
      if (need > 0 && got == need) {
        out.append(reinterpret_cast<const char*>(&in[p]), need + 1);
      } else {
        out += "\xEF\xBF\xBD";
      }
      // The byte that broke a sequence is not skipped but read afresh. E4 B8 'a' advances by two,
      // yields one U+FFFD and keeps the 'a'.
      p += need == 0 ? 1 : 1 + got;
    }
  }
  return out;
}

// Texts and payloads of every byte class at every offset: digits runs of every length around
// the 19 that still pack, zeros, signs, NULs, the token bytes and UTF-8 good and bad.
TEST(StrReviseTest, PacksAndUnpacksExactlyAsTheByteAtATimeModel) {
  std::mt19937 random(11);
  // Pieces are joined at random, so digit runs grow across them and broken sequences meet varied
  // neighbours.
  const std::vector<std::string> pieces = {" ",
                                           " 0",
                                           "0",
                                           "-",
                                           "7",
                                           "123",
                                           "4294967296",
                                           "99999999999999999999",
                                           "x",
                                           "ab,|",
                                           "\0",
                                           "\x01",
                                           "\x0e",
                                           "\x17",
                                           "\x18",
                                           "\x7f",
                                           "\x80",
                                           "\xC3\xA9",
                                           "\xE5\x8B\x87",
                                           "\xED\xA0",
                                           "\xF0\x9F\x98\x80",
                                           "\xF4\x90",
                                           "\xFF",
                                           "\xC2",
                                           "sLoadItem"};
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    for (int n = static_cast<int>(random() % 60); n > 0; --n) {
      const std::string& piece = pieces[random() % pieces.size()];
      // A std::string built from the literal "\0" is empty, so the empty piece stands for one NUL
      // byte.
      text += piece.empty() ? std::string(1, '\0') : piece;
    }
    SCOPED_TRACE(::testing::PrintToString(text));
    ASSERT_EQ(StrRevise::Encode(text), ModelEncode(text));
    // The raw text, not its encoding, goes to the decoder, so stray markers and cut tokens occur
    // too.
    const Bytes payload(text.begin(), text.end());
    std::string model;
    bool cut = false;
    try {
      model = ModelDecode(payload);
    } catch (const StrReviseError&) {
      cut = true;
    }
    // Both decoders must agree on failure as well as on output.
    if (cut) {
      EXPECT_THROW(StrRevise::Decode(payload), StrReviseError);
    } else {
      ASSERT_EQ(StrRevise::Decode(payload), model);
    }
  }
}

}  // namespace
}  // namespace varnos
