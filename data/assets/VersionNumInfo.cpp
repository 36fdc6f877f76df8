/*
 * Reads one comma-separated line of a version table into a VersionNumInfo and writes such a line
 * back. Parse checks the fields from left to right and stops at the first one that fails, with the
 * reason passed on through Fail, so a caller gets either a record whose requested fields all
 * passed or nothing.
 */
#include "data/assets/VersionNumInfo.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/base/AssetPath.h"
#include "platform/base/Md5.h"
#include "platform/base/Text.h"
#include "platform/io/Bundle.h"

namespace varnos {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// A minus sign is accepted, a plus sign or a leading blank is not. For "12a" from_chars stops at
// the "a", so the end test refuses it; a value beyond 32 bits fails through ec.
bool ParseVersion(std::string_view text, std::int32_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, float& out) {
  if (text.empty()) return false;
  // Plain decimals only: no sign, no exponent, no "inf" or "nan".
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
  // "1.2.3" passes the character loop, but the conversion stops at the second point and the end
  // test below refuses it.
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

bool VersionNumInfo::IsValidShortUrl(std::string_view shortUrl) {
  std::string_view ext = engine::Bundle::kExtension;
  // The name must be longer than the extension, which also keeps the index in the last line from
  // wrapping below zero.
  if (shortUrl.size() <= ext.size() || !shortUrl.ends_with(ext)) return false;
  if (!engine::AssetPath::IsSafe(shortUrl)) return false;
  for (char c : shortUrl) {
    // No comma is let in, so a path cannot add a field to the line ToLine builds.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.' || c == '/';
    if (!ok) return false;
  }
  // A file name of its own in every segment ("a/.bundle" has none).
  return shortUrl[shortUrl.size() - ext.size() - 1] != '/';
}

std::optional<VersionNumInfo> VersionNumInfo::Parse(std::string_view line, Fields fields,
                                                    std::string* error) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  std::vector<std::string_view> parts = engine::Split(line, ",");
  // The enum's values are the field counts, so the test below covers the indexes used later, up to
  // parts[4] for Five.
  const auto need = static_cast<std::size_t>(fields);
  if (parts.size() < need) {
    Fail(error, "has " + std::to_string(parts.size()) + " fields, not " + std::to_string(need));
    return std::nullopt;
  }
  VersionNumInfo info;
  if (!IsValidShortUrl(parts[0])) {
    Fail(error, "not a valid bundle short path");
    return std::nullopt;
  }
  info.shortUrl = std::string(parts[0]);
  if (!ParseVersion(parts[1], info.version)) {
    Fail(error, "the version is not an integer");
    return std::nullopt;
  }
  if (!ParseSize(parts[2], info.size)) {
    Fail(error, "the size is not a decimal number");
    return std::nullopt;
  }
  if (fields != Fields::Three) {
    if (!engine::Md5::IsHex(parts[3])) {
      Fail(error, "the MD5 is not 32 lower-case hexadecimal digits");
      return std::nullopt;
    }
    info.md5 = std::string(parts[3]);
  }
  if (fields == Fields::Five) {
    if (parts[4] != "1" && parts[4] != "0") {
      Fail(error, "the local flag is neither 1 nor 0");
      return std::nullopt;
    }
    info.islocal = parts[4] == "1";
  }
  return info;
}

// Seven digits hide the float's rounding: 0.1f is printed as "0.1", not 0.100000001.
std::string VersionNumInfo::SizeText(float size) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(size));
  return text;
}

std::string VersionNumInfo::ToLine() const {
  return shortUrl + "," + std::to_string(version) + "," + SizeText(size) + "," + md5 + "," +
         (islocal ? "1" : "0");
}

}  // namespace varnos
