/*
 * Collects views into the caller's characters, so the parts must not outlive that buffer.
 */
#include "core/base/TextParts.h"

namespace varnos {

std::vector<std::string_view> TextParts::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find(separator, begin);
    if (end == std::string_view::npos) end = text.size();
    // For a comma, "a,,b" gives "a" and "b".
    if (end > begin) parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

}  // namespace varnos
