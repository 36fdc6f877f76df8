#pragma once

#include <string>
#include <utility>

namespace varnos {

// One attribute change of the leading partner waiting for its toast.
struct AttributeNoticeNode {
  AttributeNoticeNode() = default;
  AttributeNoticeNode(std::string str_, std::string soundName_)
      : str(std::move(str_)), soundName(std::move(soundName_)) {}

  std::string str;
  std::string soundName;  // played once with the toast; empty for none
};

}  // namespace varnos
