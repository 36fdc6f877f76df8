#pragma once

#include <memory>

#include "data/team/CombinInfo.h"
#include "platform/base/Ref.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// Announces a recipe the server has just granted (its one parameter, a
// std::shared_ptr<CombinInfo>): its made item's icon, frame and name rise into place with a
// sound.
class FormulaSuccessWindow : public MyWindow {
  ENGINE_COMPONENT(FormulaSuccessWindow, MyWindow)

 public:
  static constexpr float kRise = 60;
  static constexpr float kRiseSeconds = 0.25f;

  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabName;

  const std::shared_ptr<CombinInfo>& recipe() const { return mCombinInfo; }

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override { mbIndependent = true; }
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::shared_ptr<CombinInfo> mCombinInfo;
};

}  // namespace varnos
