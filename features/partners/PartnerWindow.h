#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/timers/FrameAction.h"
#include "data/tables/PropertyType.h"
#include "data/team/AbilityAttribute.h"
#include "data/team/EquipAttribute.h"
#include "data/team/ItemSubType.h"
#include "data/team/PartnerTabType.h"
#include "data/team/PropertyName.h"
#include "features/items/BagItemUI.h"
#include "features/partners/PartnerAbilityUI.h"
#include "features/partners/PartnerUI.h"
#include "platform/base/Ref.h"
#include "platform/ui/ProgressBar.h"
#include "render/preview/PreviewCtrl.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/PropertyUI.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class AbilityInfo;
class EquipItemInfo;
class ItemInfo;
class PartnerInfo;
struct EventArgs;

// The screen of the formation's partners: a strip to pick one, a header with the partner's
// name, preview, experience, hit points, mana, attack, defence, combat values, the team's
// vitality and the eight equipment slots, and three tabs: the unworn equipment of the bag by
// slot kind, the learned abilities, and every shown property with the three gathering skills.
// It opens the item use, awakening and ability level windows and the item tips; everything it
// shows comes from the records and redraws from their callbacks and bus events.
// Parameters: (PartnerTabType, partner); an empty list changes nothing.
class PartnerWindow : public MyWindow {
  ENGINE_COMPONENT(PartnerWindow, MyWindow)

 public:
  // An equipment slot's cell over the slot's template object.
  class EquipUI {
   public:
    explicit EquipUI(engine::Transform* slot);
    engine::Ref<SpriteWidget> iconSpr;
    engine::Ref<SpriteWidget> rareSpr;
    engine::Ref<SpriteWidget> coolSpr;
    void SetEquip(const EquipItemInfo* item);
  };

  static constexpr std::int32_t kCombatValueText = 100;
  static constexpr std::int32_t kNoticeAwaken = 68;
  static constexpr int kEquipColumns = 4;
  static constexpr int kEquipMinRows = 5;

  std::vector<engine::Ref<SimpleBtnUI>> mListSimpleBtnUI;
  engine::Ref<engine::Transform> mTrBkAttriue;
  std::vector<engine::Ref<PartnerUI>> mListPartnerUI;
  engine::Ref<engine::Transform> mTrSelectFlag;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabExp;
  engine::Ref<engine::ProgressBar> mSliExp;
  engine::Ref<LabelWidget> mLabHp;
  engine::Ref<LabelWidget> mLabMp;
  engine::Ref<LabelWidget> mLabAtk;
  engine::Ref<LabelWidget> mLabDef;
  engine::Ref<LabelWidget> mLabCambatValue;
  engine::Ref<LabelWidget> mLabTeamCombatValue;
  engine::Ref<engine::Transform> mTrCareerUp;
  engine::Ref<engine::Transform> mTrAddExp;
  engine::Ref<engine::ProgressBar> mSliVp;
  engine::Ref<LabelWidget> mLabVp;
  engine::Ref<engine::Transform> mTrSuit;
  engine::Ref<PreviewCtrl> mPreviewCtrl;
  std::vector<engine::Ref<SpriteWidget>> mListEquipTab;
  engine::Ref<BetterScrollView> mScrollEquip;
  std::vector<engine::Ref<PartnerAbilityUI>> mLisRoleAbilityUI;
  engine::Ref<engine::Transform> mTrSelect;
  engine::Ref<LabelWidget> mLabAbilityName;
  engine::Ref<LabelWidget> mLabAbilityDes;
  engine::Ref<engine::Transform> mScrollAttribute;
  engine::Ref<LabelWidget> mLabCaiji;
  engine::Ref<LabelWidget> mLabFamu;
  engine::Ref<LabelWidget> mLabWakuang;

  PartnerTabType tab() const { return mPartnerTabType; }
  const std::shared_ptr<PartnerInfo>& partnerInfo() const { return mPartnerInfo; }
  const std::shared_ptr<AbilityInfo>& selectedAbility() const { return mAbilityInfo; }
  int equipSubTab() const { return mEquipSubTab; }
  // The equipment list shown, padded with empty entries to whole rows.
  const std::vector<std::shared_ptr<EquipItemInfo>>& equipList() const { return mEquipList; }
  const std::vector<engine::Ref<BagItemUI>>& bagCells() const { return mListBagItemUI; }
  const EquipUI* equipCell(ItemSubType slot) const;
  const PropertyUI* attributeLine(PropertyType type) const;
  engine::Transform* pane(PartnerTabType tab) const;

  void RefreshPartner();
  void RefreshCurPartner();
  void RefreshTabUI();
  void RefreshAbility();

  void OnClickClose();
  void OnClickTab(PartnerTabType tab);
  void OnClickPartner(const std::shared_ptr<PartnerInfo>& partner);
  void OnClickEquip(ItemSubType slot);
  void OnClickEquip(const std::shared_ptr<ItemInfo>& item);
  void OnClickChangeEquipTab(int subTab);
  void OnClickAddExp();
  void OnClickAwake();
  void OnClickVpTips();
  void OnClickSuit();
  void OnClickChooseAbility(const std::shared_ptr<AbilityInfo>& ability);
  void OnCliclAbilityUp();
  void OnClickCaijiTips();
  void OnClickFamuTips();
  void OnClickWakuangTips();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void RefreshOnlyTabUI();
  void RefreshEquipTab();
  void RefreshAttributeTab();
  void RefreshCurAbility();
  void RefreshExp();
  void RefreshButtons();
  void RefreshHpMp();
  void RefreshAttackDefence();
  void RefreshVp();
  void RefreshSlots();
  void RefreshStrip();
  void UpdateAttribute(LabelWidget* label, PropertyType type);
  // The hero's ledger value of the property when the hero is the shown partner.
  std::optional<std::int32_t> LedgerValue(PropertyType type) const;
  void ItemFrame(FrameAction& action);
  void TabFrame(FrameAction& action);
  bool Shown(const PartnerInfo* partner) const;

  void OnEquipChange(const EventArgs* e);
  void OnEquipBreakChange(const EventArgs* e);
  void OnPropertyUpdate(const EventArgs* e);
  void OnItemChange(std::shared_ptr<ItemInfo> item, std::int32_t count);
  void OnEquipAttributeChange(std::shared_ptr<EquipItemInfo> item, EquipAttribute attribute);
  void OnAbilityChange(PartnerInfo* partner, AbilityInfo* ability, AbilityAttribute attribute);
  void OnPartnerPropertyChange(PartnerInfo* partner, PropertyName name);
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);

  std::map<PartnerTabType, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  std::map<PartnerTabType, engine::Ref<engine::Transform>> mDicTab;
  PartnerTabType mPartnerTabType = PartnerTabType::equip;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
  FrameAction mItemFrameAction;
  // The current tab's redraw a frame after an awakening.
  FrameAction mTabFrameAction;
  std::map<ItemSubType, EquipUI> mDicEquipUI;
  int mEquipSubTab = 0;
  std::vector<std::shared_ptr<EquipItemInfo>> mEquipList;
  std::vector<engine::Ref<BagItemUI>> mListBagItemUI;
  std::shared_ptr<AbilityInfo> mAbilityInfo;
  std::map<PropertyType, std::unique_ptr<PropertyUI>> mDicAttribute;
};

}  // namespace varnos
