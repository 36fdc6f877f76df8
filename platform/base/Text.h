#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The text without the ASCII white space (" \t\r\n\v\f") at either end.
inline std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

enum class EmptyFields { Keep, Drop };

// The fields of the text between any of the separator characters, in order. Kept, empty fields
// make n separators give n + 1 fields (an empty text is one empty field); dropped, only the
// non-empty ones remain (an empty text gives none). The views point into the text.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                           EmptyFields empty = EmptyFields::Keep) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) end = text.size();
    if (empty == EmptyFields::Keep || end > start)
      fields.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
  }
  return fields;
}

}  // namespace engine
