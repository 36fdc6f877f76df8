#pragma once

#include <stdexcept>
#include <string>

namespace varnos {

// A text that does not have the form its parser or formatter requires. Strict parses throw it to
// their direct caller, which logs it and answers with a neutral result.
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace varnos
