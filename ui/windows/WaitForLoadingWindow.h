#pragma once

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class BoxCollider;
}

namespace varnos {

class LabelWidget;

// The waiting cover of a purchase: a text that moves on to the server check when the purchase
// flow reports it, over a screen-wide collider that blocks touches unless the opener passes
// false. The purchase flow closes it.
class WaitForLoadingWindow : public MyWindow {
  ENGINE_COMPONENT(WaitForLoadingWindow, MyWindow)

 public:
  static constexpr int kWaitText = 128;
  static constexpr int kVerifyText = 129;

  engine::Ref<engine::BoxCollider> mBoxCollider;
  engine::Ref<LabelWidget> mLabInfo;

  bool isBoxEnable() const { return mIsBoxEnable; }

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnRegisterEvent() override;

 private:
  void ShowText(int lanID);

  bool mIsBoxEnable = true;
};

}  // namespace varnos
