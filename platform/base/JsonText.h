#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON from untrusted text (assets, bundles, replies): sizes and nesting are capped before the
// parser sees it, and a failure is logged naming the origin instead of thrown.
class JsonText {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
  static constexpr int kMaxDepth = 128;

  // The parsed value, or nothing (logged as an error "<origin>: ...").
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view origin);
  // The same without logging; the reason goes to `error`.
  static std::optional<nlohmann::json> TryParse(std::string_view text, std::string& error);

  // Whether `text` can be written as a JSON string: UTF-8, which the encoder refuses otherwise
  // (an overlong form, a surrogate, a code point past U+10FFFF, a cut sequence), told without
  // encoding it.
  static bool Encodable(std::string_view text);
  // The deepest nesting of arrays and objects in `text`, strings skipped; counting stops once it
  // passes `limit`.
  static int NestingDepth(std::string_view text, int limit);

  // A value as short text for messages: compact, invalid UTF-8 replaced, cut at `limit` bytes.
  static std::string Describe(const nlohmann::json& value, std::size_t limit = 60);
};

}  // namespace engine
