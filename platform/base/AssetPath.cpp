#include "platform/base/AssetPath.h"

namespace engine {

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Bytes:
      return "bytes";
    case AssetKind::Text:
      return "text";
    case AssetKind::Data:
      return "data";
    case AssetKind::Template:
      return "template";
    case AssetKind::Scene:
      return "scene";
  }
  return "?";
}

bool AssetPath::IsSafe(std::string_view path) {
  if (path.empty() || path.size() > kMaxLength) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char ch : segment) {
      auto c = static_cast<unsigned char>(ch);
      if (c < 0x20 || c == 0x7F) return false;
      switch (c) {
        case '\\':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
          return false;
        default:
          break;
      }
    }
    start = end + 1;
  }
  return true;
}

AssetPath::NameAndKind AssetPath::Split(std::string_view path) {
  std::size_t slash = path.rfind('/');
  std::size_t base = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.find('.', base);
  if (dot == std::string_view::npos) return {std::string(path), AssetKind::Bytes};
  std::string_view ext = path.substr(dot);
  AssetKind kind = AssetKind::Bytes;
  for (const Extension& e : kExtensions)
    if (ext == e.text) kind = e.kind;
  return {std::string(path.substr(0, dot)), kind};
}

}  // namespace engine
