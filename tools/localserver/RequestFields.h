#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace varnos::localserver::fields {

template <class T>
bool ParseOne(const std::string& text, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = text;
    return true;
  } else {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size();
  }
}

// Exactly as many fields as outputs, each of its type.
template <class... T>
bool Parse(const std::vector<std::string>& fields, T&... out) {
  if (fields.size() != sizeof...(T)) return false;
  std::size_t i = 0;
  return (ParseOne(fields[i++], out) && ...);
}

// The parts of a text between separators, empty ones kept.
inline std::vector<std::string> Parts(std::string_view text, char separator) {
  std::vector<std::string> out;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find(separator, start), text.size());
    out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

constexpr const char* kMalformed = "malformed, refused";
constexpr const char* kNotStored = "not stored (database error)";

// Parse, noting a malformed request.
template <class... T>
bool ParseOrRefuse(const std::vector<std::string>& fields, std::string& note, T&... out) {
  if (Parse(fields, out...)) return true;
  note = kMalformed;
  return false;
}

// A write's reply: its lines once stored, else none, with the refusal the write noted or else
// the database's failure.
inline std::vector<std::string> AfterWrite(bool written, std::vector<std::string> out,
                                           std::string& note) {
  if (written) return out;
  if (note.empty()) note = kNotStored;
  return {};
}

// The same for a write that keeps its refusal apart: an empty one means the database failed.
inline std::vector<std::string> AfterWrite(bool written, std::vector<std::string> out,
                                           std::string& note, std::string why) {
  if (written) return out;
  note = why.empty() ? kNotStored : std::move(why);
  return {};
}

}  // namespace varnos::localserver::fields
