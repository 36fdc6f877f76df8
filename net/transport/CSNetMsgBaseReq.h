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
  virtual std::string Serialize() const = 0;

 protected:
  // The tag followed by the fields: SerializeFields(id, name) gives "cTag 12 name".
  template <class... F>
  std::string SerializeFields(const F&... fields) const {
    std::string text = tag;
    ((text += ' ', Append(text, fields)), ...);
    return text;
  }

 private:
  template <class F>
  static void Append(std::string& text, const F& field) {
    if constexpr (std::is_same_v<F, bool>) {
      text += field ? '1' : '0';
    } else if constexpr (std::is_integral_v<F>) {
      text += std::to_string(field);
    } else if constexpr (std::is_enum_v<F>) {
      text += std::to_string(static_cast<std::underlying_type_t<F>>(field));
    } else {
      text += std::string_view(field);
    }
  }
};

}  // namespace varnos::Message
