#pragma once

#include "platform/base/Ref.h"
#include "ui/window/AnswerDeadline.h"
#include "ui/window/MyWindow.h"

namespace engine {
class BoxCollider;
}

namespace varnos {

class LabelWidget;

// The waiting cover while a request's answer is out: a text that moves on to the server check
// when the purchase flow reports it, over a screen-wide collider that blocks touches unless the
// opener passes false. Its opener closes it when the answer arrives. An answer that never comes
// must not hold the player: after the time limit (real seconds, the second parameter, kAnswerWait
// when none is given) the window closes itself and shows notice kNoAnswerNotice.
class WaitForLoadingWindow : public MyWindow {
  ENGINE_COMPONENT(WaitForLoadingWindow, MyWindow)

 public:
  static constexpr int kWaitText = 128;
  static constexpr int kVerifyText = 129;
  static constexpr float kAnswerWait = AnswerDeadline::kDefaultSeconds;
  static constexpr int kNoAnswerNotice = AnswerDeadline::kNoAnswerNotice;

  engine::Ref<engine::BoxCollider> mBoxCollider;
  engine::Ref<LabelWidget> mLabInfo;

  bool isBoxEnable() const { return mIsBoxEnable; }
  float timeLimit() const { return mTimeLimit; }

  // The one way every waiting screen opens: touches blocked or not, closed after `seconds`.
  static WaitForLoadingWindow* Open(bool block, float seconds = kAnswerWait);
  // Closes it when it is open; the answer's handler calls it.
  static void Close();

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnRegisterEvent() override;
  void OnUpdate() override;

 private:
  void ShowText(int lanID);

  bool mIsBoxEnable = true;
  float mTimeLimit = kAnswerWait;
  AnswerDeadline mDeadline;
};

}  // namespace varnos
