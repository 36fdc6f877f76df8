/*
 * Puts checks around the JSON parser and encoder. On the way in, Parse calls TryParse, which tests
 * the size, scans the nesting and only then builds a value; a refusal comes back as nullopt plus a
 * reason. On the way out, Encodable and Describe deal with text that may not be UTF-8. Nothing is
 * kept between calls.
 */
#include "platform/base/JsonText.h"

#include "platform/base/Log.h"

namespace engine {

int JsonText::NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // A backslash shields exactly one character: in "a\"[" the inner quote does not end the
      // string, so the bracket is not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // Past the limit the result is limit + 1, whatever the true depth is.
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

bool JsonText::Encodable(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char lead = *p++;
    if (lead < 0x80) continue;
    int follow = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the first following byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      return false;
    }
    if (end - p < follow) return false;
    // Only the first following byte has a narrowed range: E0 80 80 fails here, since 80 is below
    // A0. The length test must come before this one, or a cut sequence would be read past its end.
    if (*p < low || *p > high) return false;
    for (int i = 1; i < follow; ++i) {
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    }
    p += follow;
  }
  return true;
}

std::optional<nlohmann::json> JsonText::TryParse(std::string_view text, std::string& error) {
  if (text.size() > kMaxBytes) {
    error = "larger than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string_view origin) {
  std::string error;
  auto value = TryParse(text, error);
  if (!value) Log::Error(std::string(origin) + ": not valid JSON: " + error);
  return value;
}

std::string JsonText::Describe(const nlohmann::json& value, std::size_t limit) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > limit) {
    // The dots come on top of limit, so the default of 60 gives up to 63 bytes.
    text.resize(limit);
    text += "...";
  }
  return text;
}

}  // namespace engine
