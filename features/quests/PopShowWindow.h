#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Transform;
}

namespace varnos {

// An unlock pop-up of the notice service's queue, opened with [record, close callback]: it
// stands outside the navigation stack and, however it closes, runs the callback once per
// opening, so that the next queued pop-up can show.
class PopShowWindow : public MyWindow {
  ENGINE_COMPONENT(PopShowWindow, MyWindow)

 public:
  static constexpr float kRise = 60;
  static constexpr float kRiseSeconds = 0.25f;

 protected:
  void OnInitWindow() override { mbIndependent = true; }
  // Keeps the close callback (parameter 1); the record (parameter 0) is the pop-up's own.
  void OnSetWndParamList(const ParamList& params) override;
  void OnCloseWindow() override;
  // The opening: the unlock sound, and `root` rising kRise into place.
  void PlayRise(engine::Ref<engine::Transform> root);

 private:
  std::function<void()> actionCallBack;
};

}  // namespace varnos
