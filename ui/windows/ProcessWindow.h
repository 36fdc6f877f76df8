#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Slider;
}

namespace varnos {

class LabelWidget;

// A timed progress bar: opened with the seconds to fill (float), the text shown (std::string)
// and a callback (std::function<void()>). The bar fills linearly; when full the window closes
// itself and then calls back. The bar's tween ends with the window: a closed bar completes
// nothing, and a reopened one completes once, on its own time.
class ProcessWindow : public MyWindow {
  ENGINE_COMPONENT(ProcessWindow, MyWindow)

 public:
  using Callback = std::function<void()>;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<engine::Slider> mSlider;

  float cd() const { return mCD; }
  const std::string& info() const { return mInfo; }
  // Whether a bar is filling now.
  bool filling() const { return mCurveId != 0; }

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override { mbIndependent = true; }
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnDestroy() override;

 private:
  void StopBar();
  void OnBarFull(std::int64_t id);

  float mCD = 0;
  std::string mInfo;
  Callback mCallBack;
  std::int64_t mCurveId = 0;
};

}  // namespace varnos
