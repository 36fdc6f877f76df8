#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "net/transport/CSNetMsgBase.h"

namespace varnos::Message {

// A request: its text is the tag, then each field in wire order after a single blank (integers
// in decimal, 64-bit values in full, texts as they stand, never holding a blank).
class CSNetMsgBaseReq : public CSNetMsgBase {
 public:
  // The line's text; empty when a field cannot travel (see SerializeFields).
  virtual std::string Serialize() const = 0;

  // Whether a text can be one field of a line: a blank would split it and a line break end the
  // line, so that what follows would be read as other fields or another message.
  static bool IsFieldText(std::string_view text) {
    return text.find_first_of(" \r\n") == std::string_view::npos;
  }

 protected:
  // The tag followed by the fields: SerializeFields(id, name) gives "cTag 12 name". A text field
  // holding a blank or a line break gives the empty text (logged by its tag only, the field may
  // be secret), which the network manager refuses to send.
  template <class... F>
  std::string SerializeFields(const F&... fields) const {
    std::string text = tag;
    bool safe = true;
    ((text += ' ', safe = Append(text, fields) && safe), ...);
    if (safe) return text;
    RefuseField();
    return {};
  }

 private:
  void RefuseField() const;

  template <class F>
  static bool Append(std::string& text, const F& field) {
    if constexpr (std::is_same_v<F, bool>) {
      text += field ? '1' : '0';
    } else if constexpr (std::is_integral_v<F>) {
      text += std::to_string(field);
    } else if constexpr (std::is_enum_v<F>) {
      text += std::to_string(static_cast<std::underlying_type_t<F>>(field));
    } else {
      const std::string_view value(field);
      text += value;
      return IsFieldText(value);
    }
    return true;
  }
};

}  // namespace varnos::Message
