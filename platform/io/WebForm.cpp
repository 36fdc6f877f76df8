/*
 * Collects form fields in order and writes the text ones as a urlencoded body. The body and the
 * public Escape go through one byte-wise encoder, so they escape alike; multipart tells whether a
 * form has binary fields, which UrlEncoded skips.
 */
#include "platform/io/WebForm.h"

namespace engine {
namespace {

void EscapeInto(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : text) {
    // Unsigned, so that bytes from 0x80 up index kHex correctly: 0xE9 gives 14 and 9, written as
    // %E9.
    auto c = static_cast<unsigned char>(ch);
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '.' || c == '_' || c == '~';
    if (keep) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
  fields_.push_back({std::move(name), std::move(value), false, {}, {}});
}

void WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName,
                            std::string mimeType) {
  fields_.push_back(
      {std::move(name), std::move(bytes), true, std::move(fileName), std::move(mimeType)});
}

bool WebForm::multipart() const {
  for (const Field& f : fields_)
    if (f.binary) return true;
  return false;
}

std::string WebForm::Escape(std::string_view text) {
  std::string out;
  EscapeInto(out, std::string(text));
  return out;
}

std::string WebForm::UrlEncoded() const {
  std::string out;
  for (const Field& f : fields_) {
    if (f.binary) continue;
    // Even a first field with empty name and value has added "=", so a non-empty text means that a
    // field came before.
    if (!out.empty()) out += '&';
    EscapeInto(out, f.name);
    out += '=';
    EscapeInto(out, f.value);
  }
  return out;
}

}  // namespace engine
