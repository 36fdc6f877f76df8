#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// What the login messages' handlers ask of the layers above them: the root object's reconnect
// flag, the world state that starts the saved map, the enter-map request and the tutorial's
// finished groups. The stages (root object) and the world install an implementation as the
// current one; without one the handlers log that the step was skipped. Main thread only.
class ILoginFlow {
 public:
  virtual ~ILoginFlow() = default;

  // Whether a reconnection is under way, and its end at the load end.
  virtual bool isReconnect() const = 0;
  virtual void EndReconnect() = 0;
  // Loads the saved current scene, or the last town, and asks to enter it.
  virtual void StartLocalData() = 0;
  virtual void SendEnterMapReq(const std::string& sceneName, std::int32_t x, std::int32_t y,
                               bool isStart) = 0;
  // The finished guide groups; nothing leaves the list as it is.
  virtual void UpdateFinishGuide(std::optional<std::vector<std::int32_t>> groups) = 0;

  static ILoginFlow* current() {
    ILoginFlow* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(ILoginFlow* flow) { current_ = flow; }

 private:
  static inline engine::PerRuntime<ILoginFlow*> current_;
};

}  // namespace varnos
