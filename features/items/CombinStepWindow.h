#pragma once

#include <memory>
#include <vector>

#include "data/team/CombinInfo.h"
#include "features/items/MatItemUI.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// What the recipe level-up and upgrade windows share: their recipe (the one parameter, a
// std::shared_ptr<CombinInfo>; anything else leaves none), the made item's name, a description,
// the value now and after the step and the materials the step costs.
class CombinStepWindow : public MyWindow {
  ENGINE_COMPONENT(CombinStepWindow, MyWindow)

 public:
  engine::Ref<engine::WidgetGrid> mGrid;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<LabelWidget> mLabNextLevel;

  const std::shared_ptr<CombinInfo>& recipe() const { return mCombinInfo; }
  const std::vector<engine::Ref<MatItemUI>>& matCells() const { return mListMatItemUI; }

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  // Name, description, both values and the materials of the step.
  void Draw(const std::string& des, std::int32_t now, std::int32_t next,
            const OrderedMap<std::int32_t, std::int32_t>& costMat);
  // Blank, rather than what an earlier recipe showed.
  void Blank();
  void Close();

  std::shared_ptr<CombinInfo> mCombinInfo;
  std::vector<engine::Ref<MatItemUI>> mListMatItemUI;
};

}  // namespace varnos
