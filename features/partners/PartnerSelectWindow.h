#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/team/PartnerChooseType.h"
#include "features/partners/PartnerSelectUI.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class PartnerInfo;

// Lets the player pick one formation partner as the target of an action (in revival mode only
// the partners who are down) and hands the choice to the opener's callback once closed.
// Parameters: (PartnerChooseType, Callback). The team's formation list is only read: the
// offered partners are a filtered copy.
class PartnerSelectWindow : public MyWindow {
  ENGINE_COMPONENT(PartnerSelectWindow, MyWindow)

 public:
  using Callback = std::function<void(const std::shared_ptr<PartnerInfo>&)>;

  engine::Ref<engine::WidgetGrid> mGrid;
  std::vector<engine::Ref<PartnerSelectUI>> mListPartnerSelectUI;

  PartnerChooseType chooseType() const { return mChooseType; }
  // The partners offered, in cell order.
  const std::vector<std::shared_ptr<PartnerInfo>>& candidates() const { return mCandidates; }

  void OnClickSelectPartner(const std::shared_ptr<PartnerInfo>& partner);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnOpenWindow() override;

 private:
  PartnerChooseType mChooseType = PartnerChooseType::FuHuo;
  Callback actionCallBack;
  std::vector<std::shared_ptr<PartnerInfo>> mCandidates;
};

}  // namespace varnos
