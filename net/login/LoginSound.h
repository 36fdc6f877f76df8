#pragma once

namespace varnos {

// The UI sound every button of the login windows plays first.
class LoginSound {
 public:
  static void Click();
};

}  // namespace varnos
