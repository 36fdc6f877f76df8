/*
 * Draws the foreground as a handle as long as the bar size, placed by the value and mirrored for
 * inverted fill directions.
 */
#include "platform/ui/ScrollBar.h"

namespace engine {

void ScrollBar::SetBarSize(float s) {
  s = Mathf::Clamp01(s);
  if (s == size_) return;
  size_ = s;
  ForceUpdate();
  Notify();
}

void ScrollBar::ForceUpdate() {
  Widget* fg = foregroundWidget.get();
  if (!fg) return;
  // Value 0.5 with size 0.2 spans 0.4 to 0.6; value 1 ends at 1.
  float start = value_ * (1 - size_), end = start + size_;
  if (isInverted()) {
    float s = 1 - end;
    end = 1 - start;
    start = s;
  }
  fg->SetDrawRegion(isHorizontal() ? Vector4(start, 0, end, 1) : Vector4(0, start, 1, end));
}

void ScrollBar::Reflect(Fields& f) {
  ProgressBar::Reflect(f);
  f("barSize", size_);
}

}  // namespace engine
