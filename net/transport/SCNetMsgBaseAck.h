#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/transport/CSNetMsgBase.h"

namespace varnos::Message {

// A field of an acknowledgement that is missing or does not parse. The text names the field by
// position and never quotes it, since some fields are secret.
class MsgFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An acknowledgement: filled from the text that follows its tag. One object per tag is reused
// for every line of that tag, so fields that OnDeserialize does not set keep the last line's
// values.
class SCNetMsgBaseAck : public CSNetMsgBase {
 public:
  // Splits the text at blanks, drops empty parts (an empty field cannot travel) and hands the
  // parts in order to OnDeserialize.
  virtual void Deserialize(std::string_view _info);

 protected:
  // Stores the parts in the class's fields in wire order; throws (MsgFieldError from the
  // helpers below) when a part is missing or malformed.
  virtual void OnDeserialize(const std::vector<std::string>& parts) = 0;

  static const std::string& TextAt(const std::vector<std::string>& parts, std::size_t index);
  static std::int32_t IntAt(const std::vector<std::string>& parts, std::size_t index);
  static std::int64_t LongAt(const std::vector<std::string>& parts, std::size_t index);
  static std::uint64_t ULongAt(const std::vector<std::string>& parts, std::size_t index);
};

}  // namespace varnos::Message
