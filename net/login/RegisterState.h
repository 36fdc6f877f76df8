#pragma once

#include <string_view>

namespace varnos {

// The page the register window shows. "register" is a C++ keyword: its value is register_, its
// page is named "register".
enum class RegisterState : int { start = 0, register_ = 1, login = 2 };

// The name of the state's page object.
constexpr std::string_view RegisterStateName(RegisterState state) {
  switch (state) {
    case RegisterState::start:
      return "start";
    case RegisterState::register_:
      return "register";
    case RegisterState::login:
      return "login";
  }
  return "";
}

}  // namespace varnos
