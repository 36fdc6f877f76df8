#pragma once

#include <cstdint>

#include "core/timers/ITimer.h"

namespace varnos {

// Counts engine frames from its start: started with n frames in frame F it fires in frame F + n.
class Framer final : public ITimer {
 public:
  Framer() : ITimer(Kind::Framer) {}

  std::int32_t frameCount() const { return frameCount_; }
  std::int32_t curFrame() const { return curFrame_; }

  void Start(std::int32_t frameCount, TimeMode mode, TimerCallback onComplete);
  void Start(std::int32_t frameCount, TimerCallback onComplete) {
    Start(frameCount, TimeMode::Once, std::move(onComplete));
  }
  void Tick() override;
  void ResetData() override;
  void Putback() override { ResetData(); }

 private:
  std::int32_t frameCount_ = 0;
  std::int32_t curFrame_ = 0;
};

}  // namespace varnos
