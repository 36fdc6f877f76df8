#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Text.h"

namespace varnos::Message {

// The record fields of acknowledgements: a record (a class with a static Parse giving an
// optional) or a list of them, parsed whole before any is applied, and member names of the
// attribute enumerations. A field that does not parse fails the line (MsgFieldError), naming
// the field by position and never quoting it.
class RecordFields {
 public:
  template <class Record>
  static Record At(const std::string& text, std::size_t index, const char* kind) {
    auto record = Record::Parse(text);
    if (!record) Fail(index, kind);
    return std::move(*record);
  }
  // Records joined by `separator`; "0" for none.
  template <class Record>
  static std::vector<Record> ListAt(const std::string& text, std::size_t index,
                                    std::string_view separator, const char* kind) {
    std::vector<Record> list;
    if (text == "0") return list;
    for (std::string_view part : engine::Split(text, separator, engine::EmptyFields::Drop)) {
      auto record = Record::Parse(part);
      if (!record) Fail(index, kind);
      list.push_back(std::move(*record));
    }
    return list;
  }
  // The member of E named exactly (case-sensitive) by the text.
  template <engine::NamedEnum E>
  static E MemberAt(const std::string& text, std::size_t index) {
    auto value = engine::EnumParse<E>(text);
    if (!value) Fail(index, "a member name");
    return *value;
  }

 private:
  [[noreturn]] static void Fail(std::size_t index, const char* kind) {
    throw MsgFieldError("field " + std::to_string(index + 1) + " is not " + kind);
  }
};

}  // namespace varnos::Message
