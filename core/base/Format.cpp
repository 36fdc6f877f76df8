/*
 * Numbers become text by format strings such as F2, x8 or #,##0.00, and patterns with
 * {index,width:format} items are filled with the results. Composite parses the pattern and passes
 * each argument to Value, which picks the integer or floating-point path; ParseStandard then
 * decides between a letter format and FormatCustom. Apart from D, X and plain G on integers, a
 * finite number is first turned into Digits, and rounding and layout work on that decimal text.
 * Malformed patterns and unsuitable letters throw FormatError, which TryComposite turns into an
 * empty optional.
 */
#include "core/base/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/FormatError.h"

namespace varnos {
namespace {

// A value as decimal digits: 0.digits x 10^scale. Zero has no digits.
struct Digits {
  std::string digits;  // no trailing zeros
  // 1200 is "12" with scale 4, and 0.00125 is "125" with scale -2.
  int scale = 0;
  bool negative = false;
};

// The scale stays, since zeros at the end of 0.digits do not change the value. With no digits
// left, this restores the one form of zero, which has no sign.
void StripTrailingZeros(Digits& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) {
    n.scale = 0;
    n.negative = false;
  }
}

Digits FromMagnitude(std::uint64_t magnitude, bool negative) {
  Digits n;
  if (magnitude == 0) return n;
  n.digits = std::to_string(magnitude);
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  StripTrailingZeros(n);
  return n;
}

// The value reduced to `precision` significant digits (correctly rounded).
Digits FromDouble(double value, int precision) {
  Digits n;
  if (value == 0) return n;
  char buffer[64];
  // The last argument counts digits after the point, hence one less than precision. 0.00125 comes
  // back as 1.25 (padded with zeros) e-03, and because digits are read as 0.digits the scale
  // becomes -3 + 1 = -2.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific, precision - 1);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));  // d.ddde+XX
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') n.digits += c;
  }
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  bool negativeExponent = exp.front() == '-';
  std::from_chars(exp.data() + 1, exp.data() + exp.size(), exponent);
  n.scale = (negativeExponent ? -exponent : exponent) + 1;
  n.negative = value < 0;
  StripTrailingZeros(n);
  return n;
}

// Keeps the first `pos` digits, rounding half away from zero on the digit text.
void RoundNumber(Digits& n, int pos) {
  int length = static_cast<int>(n.digits.size());
  int i = pos < 0 ? 0 : (pos < length ? pos : length);
  // A negative pos was clamped to 0 and never rounds up, as the value is then below a tenth of the
  // last kept place. 1996 cut to 3 digits drops the 6, passes over both nines and raises the 1,
  // leaving "2" with scale 4, which is 2000.
  if (i == pos && i < length && n.digits[static_cast<std::size_t>(i)] >= '5') {
    while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++n.digits[static_cast<std::size_t>(i - 1)];
    } else {
      // The kept digits were all nines, or none were kept: 996 cut to 2 digits becomes "1" with
      // scale 4, and 0.6 cut to none becomes 1.
      ++n.scale;
      n.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '0') --i;
  }
  n.digits.resize(static_cast<std::size_t>(i));
  // Rounding down to nothing also drops the sign, so -0.001 with two decimals prints 0.00.
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < minDigits) {
    out.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
  }
  out += text;
}

std::string Grouped(const std::string& integerDigits) {
  std::string out;
  std::size_t n = integerDigits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += integerDigits[i];
  }
  return out;
}

// Cuts surplus decimals without rounding, so the caller rounds first. Where the digits run out,
// zeros take their place: "12" with scale 4 is written 1200.
std::string FormatFixed(const Digits& n, int decimals, bool groups) {
  std::string out;
  if (n.negative) out += '-';
  std::size_t d = 0;
  int digPos = n.scale;
  if (digPos > 0) {
    std::string integer;
    for (int k = 0; k < digPos; ++k) integer += d < n.digits.size() ? n.digits[d++] : '0';
    out += groups ? Grouped(integer) : integer;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    int remaining = decimals;
    // A negative scale means zeros right after the point, but no more than there are decimals:
    // "13" with scale -2 and 4 decimals gives 0.0013.
    if (digPos < 0) {
      int zeros = -digPos < remaining ? -digPos : remaining;
      out.append(static_cast<std::size_t>(zeros), '0');
      remaining -= zeros;
    }
    for (; remaining > 0; --remaining) out += d < n.digits.size() ? n.digits[d++] : '0';
  }
  return out;
}

std::string FormatGeneral(const Digits& n, int maxDigits, char expChar) {
  std::string out;
  if (n.negative) out += '-';
  int digPos = n.scale;
  bool scientific = false;
  // Plain notation holds while the integer part fits maxDigits and at most three zeros follow the
  // point. 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes 1E-05; 12345 cut
  // to 3 digits becomes 1.23E+04.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t d = 0;
  if (digPos > 0) {
    do {
      out += d < n.digits.size() ? n.digits[d++] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (d < n.digits.size() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (d < n.digits.size()) out += n.digits[d++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
  return out;
}

// ---- custom formats ----

class Pattern {
 public:
  explicit Pattern(std::string_view text) : text_(text) {}
  // NUL past the end, like the terminator of the text the rules were written for.
  char operator[](std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

  // Start of section 0 (positive), 1 (negative) or 2 (zero); 0 when absent or empty.
  std::size_t FindSection(int section) const {
    if (section == 0) return 0;
    std::size_t src = 0;
    for (;;) {
      char ch = (*this)[src++];
      switch (ch) {
        case '\'':
        case '"':
          // Quoted and escaped characters are stepped over, so a ';' among them does not end a
          // section.
          while ((*this)[src] != '\0' && (*this)[src++] != ch) {
          }
          break;
        case '\\':
          if ((*this)[src] != '\0') ++src;
          break;
        case ';':
          if (--section != 0) break;
          if ((*this)[src] != '\0' && (*this)[src] != ';') return src;
          return 0;
        case '\0':
          return 0;
        default:
          break;
      }
    }
  }

 private:
  std::string_view text_;
};

// A first pass over the chosen section counts placeholders and finds the point, grouping and
// scaling; the number is then rounded to fit, and a second pass writes the text. A negative number
// in its own section gets no minus sign, so "0;(0)" prints -5 as (5); without such a section it
// uses the first one and the minus is added.
std::string FormatCustom(Digits number, std::string_view text) {
  const Pattern f(text);
  std::size_t section = f.FindSection(number.digits.empty() ? 2 : number.negative ? 1 : 0);
  // decimalPos is the number of placeholders before the point. firstDigit and lastDigit bound the
  // span from the first '0' to the last, which must be filled; 0x7FFFFFFF means no '0' was met.
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
  bool scientific, thousandSeps;
  // Runs again only when rounding has made the number zero and zero has a different section; with
  // no digits left, the second run is the last.
  for (;;) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    std::size_t src = section;
    char ch;
    while ((ch = f[src++]) != '\0' && ch != ';') {
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma between placeholders, as in "#,##0", asks for grouping. Commas right before
          // the point divide by 1000 each, so "0,," ends with thousandCount 2 and lowers the scale
          // by 6.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          // Multiplies by 100 through the scale alone: 0.256 with "0%" becomes 26%.
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (f[src] != '\0' && f[src++] != ch) {
          }
          break;
        case '\\':
          if (f[src] != '\0') ++src;
          break;
        case 'E':
        case 'e':
          if (f[src] == '0' || ((f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (f[++src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!number.digits.empty()) {
      number.scale += scaleAdjust;
      // The digits to keep are the integer digits plus the decimal placeholders. 12.345 with
      // "0.00" has scale 2, digitCount 3 and decimalPos 1, so pos is 4 and the digits become
      // "1235". An exponent format keeps one digit per placeholder.
      int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
      RoundNumber(number, pos);
      if (number.digits.empty()) {
        std::size_t zeroSection = f.FindSection(2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      number.scale = 0;
    }
    break;
  }

  // Both now count from the point, as digPos does. "#,##0.0#" gives 1 and -1: at least one integer
  // digit and one decimal are shown.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the place of the next digit, 1 for units and 0 for the first decimal. adjust is
    // the surplus of integer digits over placeholders, 6 for 1234567 with "0"; when negative it
    // counts placeholders without a digit, -2 for 5 with "000".
    digPos = number.scale > decimalPos ? number.scale : decimalPos;
    adjust = number.scale - decimalPos;
  }

  // Places (counted from the point) after which a group separator goes.
  std::vector<int> separators;
  if (thousandSeps) {
    int total = digPos + (adjust < 0 ? adjust : 0);
    int places = firstDigit > total ? firstDigit : total;
    // Kept in rising order and used from the back, because digits are written from the left:
    // 1234567 with "#,##0" stores 3 and 6, and the comma for 6 follows the digit at place 7.
    for (int group = 3; places > group; group += 3) separators.push_back(group);
  }
  int nextSeparator = static_cast<int>(separators.size()) - 1;
  // Has to run before digPos is lowered for the digit just written.
  auto separate = [&](std::string& out) {
    if (thousandSeps && digPos > 1 && nextSeparator >= 0 &&
        digPos == separators[static_cast<std::size_t>(nextSeparator)] + 1) {
      out += ',';
      --nextSeparator;
    }
  };

  std::string out;
  if (number.negative && section == 0) out += '-';
  bool decimalWritten = false;
  std::size_t cur = 0;
  const std::string& dig = number.digits;
  std::size_t src = section;
  char ch;
  while ((ch = f[src++]) != '\0' && ch != ';') {
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond the placeholders come out before the first one.
      while (adjust > 0) {
        out += cur < dig.size() ? dig[cur++] : '0';
        separate(out);
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        if (adjust < 0) {
          ++adjust;
          // Left of the number, places inside the forced span print zero and the others nothing,
          // so 5 is 005 with "000" but 5 with "##0".
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          // Once the digits run out, zeros go on only as far as the last '0' of the format: 5 with
          // "0.0#" is 5.0.
          c = cur < dig.size() ? dig[cur++] : (digPos > lastDigit ? '0' : '\0');
        }
        if (c != '\0') {
          out += c;
          separate(out);
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point is left out when nothing would follow it: 5 with "0.##" prints 5, while 5.25
        // keeps its point.
        if (lastDigit < 0 || (decimalPos < digitCount && cur < dig.size())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (f[src] != '\0' && f[src] != ch) out += f[src++];
        if (f[src] != '\0') ++src;
        break;
      case '\\':
        if (f[src] != '\0') out += f[src++];
        break;
      case 'E':
      case 'e': {
        if (!scientific) {
          out += ch;
          if (f[src] == '+' || f[src] == '-') out += f[src++];
          while (f[src] == '0') out += f[src++];
          break;
        }
        bool positiveSign = false;
        int minDigits = 0;
        // The zero of a bare E0 is counted here because the loop below starts one past it; after a
        // sign, the loop itself meets the first zero.
        if (f[src] == '0') {
          ++minDigits;
        } else if (f[src] == '+' && f[src + 1] == '0') {
          positiveSign = true;
        } else if (!(f[src] == '-' && f[src + 1] == '0')) {
          out += ch;
          break;
        }
        while (f[++src] == '0') ++minDigits;
        if (minDigits > 10) minDigits = 10;
        // 1234 with "0.00e+00" is rounded to "123" with scale 4; one placeholder before the point
        // makes the exponent 3 and the text 1.23e+03.
        int exponent = dig.empty() ? 0 : number.scale - decimalPos;
        AppendExponent(out, exponent, ch, minDigits, positiveSign);
        scientific = false;
        break;
      }
      default:
        out += ch;
        break;
    }
  }
  return out;
}

// ---- standard formats ----

struct Standard {
  char letter;
  int precision;  // -1 when not given
};

// A letter with up to two digits; anything else is a custom format.
bool ParseStandard(std::string_view format, Standard& out) {
  if (format.empty()) {
    out = {'G', -1};
    return true;
  }
  char c = format[0];
  // "D5" is standard and "0.00" custom. A single letter always counts as standard, so an unknown
  // one such as "Q" ends in BadSpecifier instead of being printed.
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3) return false;
  int precision = -1;
  for (char d : format.substr(1)) {
    if (d < '0' || d > '9') return false;
    precision = (precision < 0 ? 0 : precision * 10) + (d - '0');
  }
  out = {c, precision};
  return true;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void BadSpecifier(std::string_view format, const char* kind) {
  throw FormatError("format \"" + std::string(format) + "\" does not apply to " + kind);
}

std::string FormatInteger(const FormatArg& value, std::string_view format) {
  bool negative = value.kind() == FormatArg::Kind::Signed && value.signedValue() < 0;
  // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose positive
  // counterpart does not fit the signed type.
  std::uint64_t magnitude = value.kind() == FormatArg::Kind::Signed
                                ? (negative ? 0 - static_cast<std::uint64_t>(value.signedValue())
                                            : static_cast<std::uint64_t>(value.signedValue()))
                                : value.unsignedValue();
  Standard standard;
  if (!ParseStandard(format, standard))
    return FormatCustom(FromMagnitude(magnitude, negative), format);
  const int precision = standard.precision;
  switch (Upper(standard.letter)) {
    case 'G': {
      if (precision <= 0) return (negative ? "-" : "") + std::to_string(magnitude);
      Digits n = FromMagnitude(magnitude, negative);
      RoundNumber(n, precision);
      return FormatGeneral(n, precision, standard.letter == 'g' ? 'e' : 'E');
    }
    case 'D': {
      std::string digits = std::to_string(magnitude);
      // precision counts digits without the sign: -5 with D3 is -005.
      if (static_cast<int>(digits.size()) < precision) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      }
      return (negative ? "-" : "") + digits;
    }
    case 'X': {
      std::uint64_t bits = value.kind() == FormatArg::Kind::Signed
                               ? static_cast<std::uint64_t>(value.signedValue())
                               : value.unsignedValue();
      // Sign bits above the value's own width are cut, so -1 with a width of 32 gives eight f's,
      // not sixteen. A shift by 64 would be undefined, hence the test.
      if (value.bits() < 64) bits &= (std::uint64_t{1} << value.bits()) - 1;
      const char* hex = standard.letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
      std::string digits;
      do {
        digits.insert(digits.begin(), hex[bits & 0xf]);
        bits >>= 4;
      } while (bits != 0);
      if (static_cast<int>(digits.size()) < precision) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      }
      return digits;
    }
    case 'F':
    case 'N': {
      int decimals = precision >= 0 ? precision : 2;
      Digits n = FromMagnitude(magnitude, negative);
      return FormatFixed(n, decimals, Upper(standard.letter) == 'N');
    }
    default:
      BadSpecifier(format, "integers");
  }
}

std::string FormatFloating(double value, bool isFloat, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Few enough digits to hide the binary tail: 0.1f is stored slightly above 0.1 and still prints
  // as 0.1.
  const int defaultPrecision = isFloat ? 7 : 15;
  Standard standard;
  if (!ParseStandard(format, standard)) {
    return FormatCustom(FromDouble(value, defaultPrecision), format);
  }
  const int precision = standard.precision;
  switch (Upper(standard.letter)) {
    case 'G': {
      int digits = precision > 0 ? precision : defaultPrecision;
      // Extra digits are converted only when more than the default are asked for: a float with G8
      // is converted to 9 digits, then rounded to 8.
      int converted = isFloat ? (precision > 7 ? 9 : 7) : (precision > 15 ? 17 : 15);
      Digits n = FromDouble(value, converted);
      RoundNumber(n, digits);
      return FormatGeneral(n, digits, standard.letter == 'g' ? 'e' : 'E');
    }
    case 'F':
    case 'N': {
      int decimals = precision >= 0 ? precision : 2;
      Digits n = FromDouble(value, defaultPrecision);
      // Rounds the decimal text, not the binary value: 2.675 is stored slightly lower, but at 15
      // digits it is "2675" with scale 1, so F2 cuts after 3 digits and gives 2.68.
      RoundNumber(n, n.scale + decimals);
      return FormatFixed(n, decimals, Upper(standard.letter) == 'N');
    }
    default:
      BadSpecifier(format, "floating-point numbers");
  }
}

// Characters, not bytes, count for alignment.
std::size_t TextLength(std::string_view text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have 10 as their top bits and are not counted.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

[[noreturn]] void BadPattern(std::string_view pattern, std::size_t pos, const char* what) {
  throw FormatError(std::string(what) + " at " + std::to_string(pos) + " in \"" +
                    std::string(pattern) + "\"");
}

}  // namespace

std::string Format::Value(const FormatArg& value, std::string_view format) {
  switch (value.kind()) {
    // A format has no effect on text and booleans, not even an unsuitable one.
    case FormatArg::Kind::Text:
      return value.text();
    case FormatArg::Kind::Bool:
      return value.boolValue() ? "True" : "False";
    case FormatArg::Kind::Signed:
    case FormatArg::Kind::Unsigned:
      return FormatInteger(value, format);
    case FormatArg::Kind::Float:
      return FormatFloating(value.floatingValue(), true, format);
    case FormatArg::Kind::Double:
      return FormatFloating(value.floatingValue(), false, format);
  }
  return {};
}

std::string Format::Composite(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  const std::size_t len = pattern.size();
  std::size_t pos = 0;
  for (;;) {
    char ch = '\0';
    while (pos < len) {
      ch = pattern[pos++];
      if (ch == '}') {
        if (pos < len && pattern[pos] == '}') {
          ++pos;
        } else {
          BadPattern(pattern, pos - 1, "lone '}'");
        }
      } else if (ch == '{') {
        if (pos < len && pattern[pos] == '{') {
          ++pos;
        } else {
          // Leaves pos on the '{', so that pos == len below means the end of the pattern and
          // nothing else.
          --pos;
          break;
        }
      }
      out += ch;
    }
    if (pos == len) break;
    const std::size_t itemStart = pos;
    ++pos;  // the '{'
    if (pos == len || (ch = pattern[pos]) < '0' || ch > '9') {
      BadPattern(pattern, itemStart, "no argument index");
    }
    std::size_t index = 0;
    do {
      index = index * 10 + static_cast<std::size_t>(ch - '0');
      if (++pos == len) BadPattern(pattern, itemStart, "unclosed '{'");
      ch = pattern[pos];
    } while (ch >= '0' && ch <= '9' && index < 1000000);
    if (index >= args.size()) BadPattern(pattern, itemStart, "argument index beyond the arguments");
    while (pos < len && (ch = pattern[pos]) == ' ') ++pos;

    bool leftJustify = false;
    std::size_t width = 0;
    if (ch == ',') {
      ++pos;
      while (pos < len && pattern[pos] == ' ') ++pos;
      if (pos == len) BadPattern(pattern, itemStart, "unclosed '{'");
      ch = pattern[pos];
      if (ch == '-') {
        leftJustify = true;
        if (++pos == len) BadPattern(pattern, itemStart, "unclosed '{'");
        ch = pattern[pos];
      }
      if (ch < '0' || ch > '9') BadPattern(pattern, itemStart, "bad alignment");
      // The limit keeps width below ten million, out of reach of overflow; a digit left over then
      // fails the '}' test.
      do {
        width = width * 10 + static_cast<std::size_t>(ch - '0');
        if (++pos == len) BadPattern(pattern, itemStart, "unclosed '{'");
        ch = pattern[pos];
      } while (ch >= '0' && ch <= '9' && width < 1000000);
    }
    while (pos < len && (ch = pattern[pos]) == ' ') ++pos;

    std::string itemFormat;
    if (ch == ':') {
      ++pos;
      // Doubled braces stand for single ones inside a format, and a single '}' ends it. Spaces are
      // kept here, unlike those around the index and the width.
      for (;;) {
        if (pos == len) BadPattern(pattern, itemStart, "unclosed '{'");
        ch = pattern[pos++];
        if (ch == '{') {
          if (pos < len && pattern[pos] == '{') {
            ++pos;
          } else {
            BadPattern(pattern, pos - 1, "lone '{' in a format");
          }
        } else if (ch == '}') {
          if (pos < len && pattern[pos] == '}') {
            ++pos;
          } else {
            --pos;
            break;
          }
        }
        itemFormat += ch;
      }
    }
    if (ch != '}') BadPattern(pattern, itemStart, "unclosed '{'");
    ++pos;

    std::string text = Value(args[index], itemFormat);
    std::size_t length = TextLength(text);
    // The width is a minimum and longer text is not cut: 2.25 with "{0,6:F1}" gives 2.3 after
    // three spaces.
    std::size_t pad = width > length ? width - length : 0;
    if (!leftJustify) out.append(pad, ' ');
    out += text;
    if (leftJustify) out.append(pad, ' ');
  }
  return out;
}

std::optional<std::string> Format::TryComposite(std::string_view pattern,
                                                std::span<const FormatArg> args) {
  try {
    // Only FormatError becomes an empty result; other exceptions, such as a failed allocation,
    // pass through.
    return Composite(pattern, args);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace varnos
