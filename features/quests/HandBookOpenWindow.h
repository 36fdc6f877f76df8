#pragma once

#include <memory>

#include "features/quests/PopShowWindow.h"
#include "platform/base/Ref.h"

namespace varnos {

class HandbookInfo;
class HandbookUI;

// The unlock pop-up of a handbook entry: the entry's detail view turns once and grows into place
// over a second; only then does the close button close it.
class HandBookOpenWindow : public PopShowWindow {
  ENGINE_COMPONENT(HandBookOpenWindow, PopShowWindow)

 public:
  static constexpr float kTurnSeconds = 1.0f;

  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<engine::Transform> mTrHead;

  HandbookUI* detail() const { return mHandbookUI.get(); }
  const HandbookInfo* entry() const { return mHandbookInfo.get(); }
  bool hasOver() const { return mHasOver; }

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnUnRegisterEvent() override;

 private:
  engine::Ref<HandbookUI> mHandbookUI;
  std::shared_ptr<HandbookInfo> mHandbookInfo;
  bool mHasOver = false;
};

}  // namespace varnos
