#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace varnos {

// One value handed to Format: an integer (with its width, which hexadecimal output follows), a
// float, a double, a bool or a text. Texts and bools ignore format strings.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
      : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bits_(sizeof(T) * 8) {
    if constexpr (std::is_signed_v<T>) {
      signed_ = value;
    } else {
      unsigned_ = value;
    }
  }
  FormatArg(bool value) : kind_(Kind::Bool), unsigned_(value ? 1 : 0) {}
  FormatArg(char c) : kind_(Kind::Text), text_(1, c) {}
  FormatArg(float value) : kind_(Kind::Float), double_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
  FormatArg(std::string&& text) : kind_(Kind::Text), text_(std::move(text)) {}

  Kind kind() const { return kind_; }
  // Width in bits of an integer.
  int bits() const { return bits_; }
  std::int64_t signedValue() const { return signed_; }
  std::uint64_t unsignedValue() const { return unsigned_; }
  // Float values are held widened; converting back gives the float exactly.
  double floatingValue() const { return double_; }
  bool boolValue() const { return unsigned_ != 0; }
  const std::string& text() const { return text_; }

 private:
  Kind kind_;
  int bits_ = 0;
  std::int64_t signed_ = 0;
  std::uint64_t unsigned_ = 0;
  double double_ = 0;
  std::string text_;
};

}  // namespace varnos
