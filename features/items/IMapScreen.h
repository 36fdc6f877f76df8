#pragma once

#include <optional>

#include "platform/base/Vector3.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// What the windows that stand over the map ask of the map stage: the screen point of a world
// point seen through the map's camera. The map stage implements it and installs itself as the
// current one; without one nothing is placed. Main thread only.
class IMapScreen {
 public:
  virtual ~IMapScreen() = default;
  // nullopt without a map camera.
  virtual std::optional<engine::Vector3> WorldToScreenPoint(const engine::Vector3& world) const = 0;

  // The current runtime's one, or nullptr.
  static IMapScreen* current() {
    IMapScreen* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IMapScreen* screen) { current_ = screen; }

 private:
  static inline engine::PerRuntime<IMapScreen*> current_;
};

}  // namespace varnos
