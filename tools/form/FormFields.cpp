/*
 * Splits urlencoded text into decoded name and value pairs and looks them up by name, keeping
 * order and repeats.
 */
#include "tools/form/FormFields.h"

#include <algorithm>

namespace varnos::localserver {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A percent sign without two hex digits after it is kept as it stands: "%41" gives "A", while "%4"
// and "%zz" stay unchanged.
std::string Decode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

FormFields FormFields::Parse(std::string_view text) {
  FormFields out;
  while (!text.empty()) {
    // Splitting comes before decoding, so an encoded %26 or %3D stays inside its value. Only the
    // first equals sign divides: "a=1=2&&b" gives a with "1=2" and b with an empty value.
    const std::size_t amp = text.find('&');
    std::string_view item = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
    if (item.empty()) continue;
    const std::size_t eq = item.find('=');
    out.fields_.emplace_back(Decode(item.substr(0, eq)), eq == std::string_view::npos
                                                             ? std::string()
                                                             : Decode(item.substr(eq + 1)));
  }
  return out;
}

std::vector<std::string> FormFields::All(std::string_view name) const {
  std::vector<std::string> out;
  for (const auto& [n, v] : fields_)
    if (n == name) out.push_back(v);
  return out;
}

std::optional<std::string> FormFields::Get(std::string_view name, std::size_t n) const {
  for (const auto& [key, v] : fields_) {
    if (key != name) continue;
    // n counts down over matching names only, so other fields in between don't shift the position.
    if (n == 0) return v;
    --n;
  }
  return std::nullopt;
}

}  // namespace varnos::localserver
