#pragma once

#include "platform/objects/PerRuntime.h"

namespace varnos {

// Whether the game server has answered the login of the current connection. The network
// manager clears it at every connect; the login reply's handler sets it. The root object sends
// heartbeats only once it is set, so that nothing goes out ahead of "cLogin". Main thread only.
class LoginState {
 public:
  static bool answered() {
    const bool* found = answered_.find();
    return found && *found;
  }
  // Without a runtime there is no connection to speak of: nothing is kept.
  static void SetAnswered(bool value) {
    if (engine::Runtime::Current()) answered_ = value;
  }

 private:
  static inline engine::PerRuntime<bool> answered_;
};

}  // namespace varnos
