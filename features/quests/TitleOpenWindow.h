#pragma once

#include <memory>

#include "features/quests/PopShowWindow.h"
#include "platform/base/Ref.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

class TitleInfo;

// The unlock pop-up of a new title: the name and what it gives rise into place.
class TitleOpenWindow : public PopShowWindow {
  ENGINE_COMPONENT(TitleOpenWindow, PopShowWindow)

 public:
  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;

  const TitleInfo* title() const { return mTitleInfo.get(); }

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::shared_ptr<TitleInfo> mTitleInfo;
};

}  // namespace varnos
