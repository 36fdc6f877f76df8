#pragma once

#include <string>
#include <system_error>

namespace engine {

// The system's text for an errno value. Unlike strerror, safe to call from any thread.
inline std::string ErrnoText(int error) {
  return std::error_code(error, std::system_category()).message();
}

}  // namespace engine
