#pragma once

#include "ui/window/MyWindow.h"

namespace varnos {

// The cover shown while the map stage changes: its template only. A guide-layer window, so its
// opening and closing never make the tutorial guide look again.
class LoadingWindow : public MyWindow {
  ENGINE_COMPONENT(LoadingWindow, MyWindow)

 public:
  // The stage reports the scene's loading progress; the cover does not show it.
  void SetProgress(float progress);

 protected:
  void OnInitWindow() override;
};

}  // namespace varnos
