#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/team/PropertyName.h"
#include "features/partners/FormationPartnerUI.h"
#include "features/partners/FormationPathUI.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class PartnerInfo;

// Where the player hires partners into the formation and fires them from it: the formation
// slots with a preview of each partner standing there, the list of the player's partners (the
// main character left out) and one hire/fire button for the selected partner. Every change is a
// "cFormation" request; the window redraws when the server's update changes a partner's
// formation or the team's formation size.
class FormationWindow : public MyWindow {
  ENGINE_COMPONENT(FormationWindow, MyWindow)

 public:
  static constexpr std::int32_t kMinCells = 6;
  static constexpr std::int32_t kBoughtSlot = 2;
  static constexpr std::int32_t kHireText = 73;
  static constexpr std::int32_t kFireText = 74;
  static constexpr std::int32_t kNoticeFull = 125;
  static constexpr std::int32_t kNoticeGold = 3;
  static constexpr std::int32_t kNoticeLeader = 32;
  static constexpr std::int32_t kConfirmDown = 44;
  static constexpr std::int32_t kConfirmFire = 43;
  static constexpr std::int32_t kConfirmBuySlot = 45;

  engine::Ref<engine::WidgetPanel> mScrollPartner;
  engine::Ref<engine::WidgetGrid> mGirdPartner;
  std::vector<engine::Ref<FormationPathUI>> mListFormationUI;
  engine::Ref<ButtonWidget> mBtnFire;
  engine::Ref<LabelWidget> mLabFireName;
  engine::Ref<engine::Transform> mTrFire;
  engine::Ref<LabelWidget> mLabFireCost;

  const std::shared_ptr<PartnerInfo>& selected() const { return mPartnerInfo; }
  const std::vector<engine::Ref<FormationPartnerUI>>& partnerCells() const {
    return mListPartnerUI;
  }

  void RefreshUI();
  void RefreshCur();
  void OnClickPartner(const std::shared_ptr<PartnerInfo>& partner);
  void OnClickTeamPartner(std::int32_t slot, const std::shared_ptr<PartnerInfo>& partner);
  void OnClickFire();
  void OnClickClose();
  // Moves the partner list along its row within the scroll view's clip.
  void ScrollPartners(float dx);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override { RefreshUI(); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void OnPartnerPropertyChange(PartnerInfo* partner, PropertyName name);
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void Select(const std::shared_ptr<PartnerInfo>& partner);
  FormationPartnerUI* Cell(std::size_t i);

  std::vector<engine::Ref<FormationPartnerUI>> mListPartnerUI;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
  // The grid's place at its left end, taken on first use.
  float mGridStartX = 0;
  bool mGridStartKnown = false;
};

}  // namespace varnos
