#include "core/base/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/base/Text.h"

namespace varnos {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
std::optional<T> Integer(std::string_view text) {
  text = engine::TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Accumulated towards the sign so that the type's minimum parses too.
  T value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    T digit = static_cast<T>(c - '0');
    if (negative) {
      if (value < (std::numeric_limits<T>::min() + digit) / 10) return std::nullopt;
      value = static_cast<T>(value * 10 - digit);
    } else {
      if (value > (std::numeric_limits<T>::max() - digit) / 10) return std::nullopt;
      value = static_cast<T>(value * 10 + digit);
    }
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> Parse::Int32(std::string_view text) {
  return Integer<std::int32_t>(text);
}

std::optional<std::int64_t> Parse::Int64(std::string_view text) {
  return Integer<std::int64_t>(text);
}

std::optional<float> Parse::Float(std::string_view text) {
  text = engine::TrimBlanks(text);
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();

  // Checked here against the accepted grammar; from_chars alone would also take "inf", hex...
  std::string_view body = text;
  bool negative = false;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  bool negativeExponent = false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negativeExponent = body[i++] == '-';
    std::size_t expDigits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;

  double value = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (!negativeExponent) return std::nullopt;
    value = 0;  // underflow
  } else if (ec != std::errc() || end != body.data() + body.size()) {
    return std::nullopt;
  }
  if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  float result = static_cast<float>(value);
  return negative ? -result : result;
}

}  // namespace varnos
