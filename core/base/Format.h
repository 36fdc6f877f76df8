#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/FormatArg.h"

namespace varnos {

// Text formatting by the composite-formatting and numeric-format-string rules of the .NET class
// library, with invariant-culture symbols ("," groups of three, "." decimal point, "-" sign).
//
// Composite patterns: "{index[,alignment][:format]}" is replaced by argument `index` (from 0)
// formatted with `format`, padded with blanks to `alignment` characters (left-aligned when
// negative); "{{" and "}}" stand for single braces. A lone brace, a malformed item or an index
// beyond the arguments is a FormatError. Patterns are trusted texts (code and language packs):
// never pass text received from a server as a pattern, pass it as an argument.
//
// Format strings of one value ("" is the default text):
// - standard: one letter and an optional precision of up to two digits:
//   "D"/"d" (integers: at least that many digits), "X"/"x" (integers: hexadecimal of the value's
//   width in two's complement, upper or lower case, at least that many digits), "F" (fixed point,
//   precision decimals, 2 by default), "N" (like "F" with group separators), "G" (general:
//   precision significant digits, fixed unless the exponent reaches the precision or the value
//   is below 0.0001, then "1.2E+04"). Other letters are FormatErrors ("C", "E", "P" and "R" are
//   not supported).
// - custom: anything else, made of "0" (digit or zero), "#" (digit if any), "." (decimal point),
//   "," (group separator between digit places; right before the point or the end it divides by
//   1000), "%" (times 100), "E0"/"E+0"/"E-0" (exponent), "\" and quotes (literals), ";"
//   (sections for positive;negative;zero); any other character is copied.
// Floating values are first reduced to 15 significant digits (float: 7) and then rounded half
// away from zero at the place the format asks for: 1.25 with "0.0" gives "1.3", 0.125f with
// "0.00" gives "0.13". A value that rounds to zero loses its sign. NaN, Infinity and -Infinity are
// written as such under every format.
//
//   Format::Composite("{0} of {1:N0}", {3, 1234567})  gives "3 of 1,234,567"
//   Format::Number(1.5f, "0.0")                       gives "1.5"
//   Format::Number(255, "x2")                         gives "ff"
class Format {
 public:
  static std::string Composite(std::string_view pattern, std::span<const FormatArg> args);
  static std::string Composite(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return Composite(pattern, std::span<const FormatArg>(args.begin(), args.size()));
  }
  // Nothing instead of a FormatError.
  static std::optional<std::string> TryComposite(std::string_view pattern,
                                                 std::span<const FormatArg> args);

  // One value under a format string; throws FormatError when the format does not apply to the
  // value (e.g. "x2" for a float).
  static std::string Value(const FormatArg& value, std::string_view format = {});
  template <class T>
  static std::string Number(T value, std::string_view format) {
    return Value(FormatArg(value), format);
  }
};

}  // namespace varnos
