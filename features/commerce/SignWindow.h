#pragma once

#include <cstdint>
#include <vector>

#include "data/team/PropertyName.h"
#include "platform/base/Ref.h"
#include "ui/window/AnswerDeadline.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class ButtonWidget;
class SignItemUI;

// The daily sign-in: a week of day cells and the button that claims today's award. It changes
// nothing itself: the claim shows when the server's sign_award and sign_day arrive. One claim
// is out at a time (the button is grey meanwhile); a claim unanswered after kClaimWait real
// seconds ends with notice kNoAnswerNotice, the button is active again and the window may be
// closed, so that a refused or lost claim cannot hold the player. Otherwise the window closes
// only once today's award is claimed.
class SignWindow : public MyWindow {
  ENGINE_COMPONENT(SignWindow, MyWindow)

 public:
  static constexpr float kClaimWait = 10.0f;
  static constexpr std::int32_t kNoAnswerNotice = AnswerDeadline::kNoAnswerNotice;

  std::vector<engine::Ref<SignItemUI>> mListSignItemUI;
  engine::Ref<ButtonWidget> mBtnSign;

  bool claimOut() const { return mClaim.running(); }

  void RefreshAward();
  void OnClickSign();
  void OnClickClose();
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override { mSubscriptions.Clear(); }
  void OnUpdate() override;

 private:
  void RefreshCells();

  AnswerDeadline mClaim;
  // A claim went unanswered: the player may leave without the award.
  bool mClaimLost = false;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
