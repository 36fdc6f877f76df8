#pragma once

#include <string_view>

#include "core/StageParam.h"

namespace varnos {

// The map stage's change to another map, as the team state requests it when the server confirms
// a map entry. The map stage implements it; without one no stage changes. Main thread only.
class IStageChanger {
 public:
  virtual ~IStageChanger() = default;
  virtual void ChangeStage(std::string_view sceneName, const StageParam& param) = 0;

  static IStageChanger* current() { return current_; }
  static void SetCurrent(IStageChanger* changer) { current_ = changer; }

 private:
  static inline IStageChanger* current_ = nullptr;
};

}  // namespace varnos
