#pragma once

#include "platform/ui/ProgressBar.h"

namespace engine {

// A progress bar whose foreground is a handle `barSize` long (a fraction of the bar) placed
// along it by the value: 0 at the start of the fill direction, 1 at its end.
class ScrollBar : public ProgressBar {
  ENGINE_COMPONENT(ScrollBar, ProgressBar)
 public:
  float barSize() const { return size_; }
  void SetBarSize(float s);
  void ForceUpdate() override;
  void Reflect(Fields& f) override;

 private:
  float size_ = 1;
};

}  // namespace engine
