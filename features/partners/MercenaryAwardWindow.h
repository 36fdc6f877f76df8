#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/team/IComonIconInfo.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// The items of a collected mercenary award. Parameters: (the award text, "item,count" pairs
// joined by ";").
class MercenaryAwardWindow : public MyWindow {
  ENGINE_COMPONENT(MercenaryAwardWindow, MyWindow)

 public:
  engine::Ref<engine::WidgetGrid> mGrid;

  // The award's items: a later pair for an item replaces its count; by quality, then item row
  // id, both descending. Pairs without an item row are skipped.
  static std::vector<std::shared_ptr<IComonIconInfo>> AwardItems(const std::string& text);

  const std::string& strAward() const { return strAward_; }
  const std::vector<engine::Ref<FinalItemUI>>& cells() const { return mListFinalItemUI; }

  void RefreshUI();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override { RefreshUI(); }

 private:
  std::string strAward_ = "0";
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
};

}  // namespace varnos
