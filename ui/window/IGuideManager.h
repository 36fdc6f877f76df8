#pragma once

#include "platform/objects/PerRuntime.h"

namespace varnos {

// What the window manager and the maps ask of the tutorial guide: re-evaluate its steps (two
// guide ticks later) after a window opened or closed; whether the first-time operation guidance
// is due (no guide group finished yet); and rebuild its active groups for the map just entered.
// The guide installs itself once it exists; before that Instance() is nullptr and nothing is
// asked.
class IGuideManager {
 public:
  virtual ~IGuideManager() = default;
  virtual void UpdateGuide() = 0;
  // A guide that does not answer these asks for no guidance and rebuilds nothing.
  virtual bool ShowOperationGuidance() const { return false; }
  virtual void ReSetGuide() {}

  static IGuideManager* Instance() {
    IGuideManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void SetInstance(IGuideManager* guide) { instance_ = guide; }

 private:
  static inline engine::PerRuntime<IGuideManager*> instance_;
};

}  // namespace varnos
