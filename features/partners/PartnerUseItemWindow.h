#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/timers/FrameAction.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
}

namespace varnos {

class ItemInfo;
class PartnerInfo;

// Feeds experience items to one partner: the first three experience items of the bag in three
// cells; a tap uses one on the partner, a hold uses more and more per repeat. Nothing changes
// here: the bag and the partner's experience follow the server's answers. Parameters: (partner).
class PartnerUseItemWindow : public MyWindow {
  ENGINE_COMPONENT(PartnerUseItemWindow, MyWindow)

 public:
  static constexpr std::size_t kCells = 3;
  static constexpr std::int32_t kNoticeTeamLevel = 115;
  static constexpr float kRepeatSpace = 0.1f;

  engine::Ref<engine::WidgetGrid> mGrid;

  const std::vector<engine::Ref<FinalItemUI>>& cells() const { return mListFinalItemUI; }
  const std::shared_ptr<PartnerInfo>& partnerInfo() const { return mPartnerInfo; }

  void RefreshUI();
  // The cell whose object is `go` uses `count` of its item (capped by the stack) on the partner.
  void OnClickUse(engine::GameObject* go, std::int32_t count);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnOpenWindow() override { RefreshUI(); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void OnItemChange(std::shared_ptr<ItemInfo> item, std::int32_t count);

  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
  FrameAction mMainFrameAction;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
