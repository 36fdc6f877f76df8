#pragma once

#include <string>
#include <string_view>

namespace varnos::Message {

// Every message of the game protocol has a tag: request tags begin with "c", acknowledgement
// tags with "s"; a tag is one word without blanks or "#". Concrete classes set it in their
// constructor.
class CSNetMsgBase {
 public:
  virtual ~CSNetMsgBase() = default;

  void SetTag(std::string _tag) { tag = std::move(_tag); }
  const std::string& GetTag() const { return tag; }

 protected:
  std::string tag;
};

}  // namespace varnos::Message
