/*
 * Parses the text between an enumeration's braces into a table of names and values in declaration
 * order, then answers lookups by scanning that table from the front. The constructor does all the
 * parsing and the lookups only read.
 */
#include "platform/base/EnumInfo.h"

#include "platform/base/Text.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

std::int64_t ParseLiteral(std::string_view text, std::string_view typeName) {
  std::string s(TrimBlanks(text));
  char* end = nullptr;
  // Base 0 accepts decimal, 0x and leading-zero octal forms. Text left after the number, as in "1
  // << 2", makes the check below throw.
  long long v = std::strtoll(s.c_str(), &end, 0);
  if (s.empty() || *end != '\0') {
    throw std::logic_error("enum " + std::string(typeName) + ": value is not a literal: " + s);
  }
  return v;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
  // The value of an item without '=', counted as the language does: "A, B = 5, C" gives 0, 5 and
  // 6.
  std::int64_t next = 0;
  while (!declaration.empty()) {
    auto comma = declaration.find(',');
    std::string_view item = TrimBlanks(declaration.substr(0, comma));
    declaration =
        comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
    // A trailing comma leaves an empty item, which must not use up a value.
    if (item.empty()) continue;
    auto eq = item.find('=');
    std::string_view name = TrimBlanks(item.substr(0, eq));
    std::int64_t value =
        eq == std::string_view::npos ? next : ParseLiteral(item.substr(eq + 1), typeName);
    members_.push_back({std::string(name), value});
    next = value + 1;
  }
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
  for (const auto& m : members_)
    if (m.name == name) return m.value;
  return std::nullopt;
}

std::optional<std::int64_t> EnumInfo::ValueOfIgnoreCase(std::string_view name) const {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& m : members_) {
    if (m.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(m.name[i]) == lower(name[i]);
    if (same) return m.value;
  }
  return std::nullopt;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
  // When members share a value, the first one declared gives the name.
  for (const auto& m : members_)
    if (m.value == value) return m.name;
  return std::to_string(value);
}

}  // namespace engine
