#pragma once

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

// The wait window: the loading text and, unless opened with the parameter false, a mask that
// takes every tap behind it. It has no time limit: it stays until closed.
class WaitForLoadingWindow : public MyWindow {
  ENGINE_COMPONENT(WaitForLoadingWindow, MyWindow)

 public:
  static constexpr int kTextLanguage = 128;

  engine::Ref<engine::TextLabel> mLabInfo;
  engine::Ref<engine::Transform> mTrMask;

  bool blocksInput() const { return mBlock; }

  void Reflect(engine::Fields& f) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;

 private:
  bool mBlock = true;
};

}  // namespace varnos
