#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/team/LiveSkillInfo.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace engine {
class ProgressBar;
}

namespace varnos {

// The bar over the hero's head while a life skill gathers: (world position, gathering seconds as
// a float, std::shared_ptr<LiveSkillInfo>, std::function<void()> run when the bar is full). It
// fills linearly; during automatic fishing it shows the turns left and a stop button, and stays
// open for the next bar until the turns run out.
class SkillProcessWindow : public MyWindow {
  ENGINE_COMPONENT(SkillProcessWindow, MyWindow)

 public:
  using Callback = std::function<void()>;
  static constexpr std::int32_t kFishing = 3;
  static constexpr std::int32_t kTurnsText = 116;
  static constexpr float kDotSeconds = 0.5f;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<engine::ProgressBar> mSlider;
  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<engine::Transform> mTrAoto;
  engine::Ref<LabelWidget> mLabAotoTime;

  void OnClickStop();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;
  void OnUpdate() override;

 private:
  void RefreshAoto();
  void Place();

  std::int64_t mCurveId = 0;
  engine::Vector3 mVector3;
  float mCD = 0;
  std::shared_ptr<LiveSkillInfo> mLiveSkillInfo;
  std::string mInfo;
  Callback mCallBack;
  float mTempTime = 0;
  std::int32_t mTempFlag = 0;
  std::vector<engine::DelegateToken> mTokens;
};

}  // namespace varnos
