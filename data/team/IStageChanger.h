#pragma once

#include <string_view>

#include "core/StageParam.h"

#include "platform/objects/PerRuntime.h"

namespace varnos {

// The map stage's change to another map, as the team state requests it when the server confirms
// a map entry. The map stage implements it; without one no stage changes. Main thread only.
class IStageChanger {
 public:
  virtual ~IStageChanger() = default;
  virtual void ChangeStage(std::string_view sceneName, const StageParam& param) = 0;

  // The current runtime's one, or nullptr.
  static IStageChanger* current() {
    IStageChanger* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IStageChanger* changer) { current_ = changer; }

 private:
  static inline engine::PerRuntime<IStageChanger*> current_;
};

}  // namespace varnos
