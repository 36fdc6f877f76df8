#pragma once

#include "ui/window/MyWindow.h"

namespace varnos {

// The one-page help about the basic controls for a player who has finished no guide group: its
// content is its template. A guide-layer window that keeps its depth; closing it destroys it, so
// it is built afresh the next time.
class OperationGuidanceWindow : public MyWindow {
  ENGINE_COMPONENT(OperationGuidanceWindow, MyWindow)

 public:
  void OnClickClose();

  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override {
    mbLockDepth = true;
    mbGuideLayerWnd = true;
  }
};

}  // namespace varnos
