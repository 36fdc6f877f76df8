#pragma once

#include "platform/objects/PerRuntime.h"

namespace varnos {

// What the window manager asks of the tutorial guide: re-evaluate its steps (two guide ticks
// later) after a window opened or closed. The guide installs itself once it exists; before
// that Instance() is nullptr and nothing is asked.
class IGuideManager {
 public:
  virtual ~IGuideManager() = default;
  virtual void UpdateGuide() = 0;

  static IGuideManager* Instance() {
    IGuideManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void SetInstance(IGuideManager* guide) { instance_ = guide; }

 private:
  static inline engine::PerRuntime<IGuideManager*> instance_;
};

}  // namespace varnos
