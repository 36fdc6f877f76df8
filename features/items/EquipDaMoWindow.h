#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/team/EquipItemInfo.h"
#include "features/items/EquipOpType.h"
#include "features/items/ShowItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/widgets/UIEffect.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// Works on one piece of equipment (its one parameter, the piece as a std::shared_ptr of
// ItemInfo or EquipItemInfo): the polish tab uses a polish item on it, the fusion tab merges
// three identical Orange pieces into it, and the advance tab only shows a text. Empty slots open
// the list of candidates, whose choice comes back through the bag manager. The server's answers
// are celebrated with an effect and a sound; the tab carries over between openings.
class EquipDaMoWindow : public MyWindow {
  ENGINE_COMPONENT(EquipDaMoWindow, MyWindow)

 public:
  static constexpr int kSlots = 3;
  static constexpr const char* kGrowEffect = "Effect/Ui/eff_UIGrow";
  static constexpr std::int32_t kAdvanceTitle = 185, kAdvanceText = 187;
  static constexpr std::int32_t kPolishHelpTitle = 181, kPolishHelpText = 182;
  static constexpr std::int32_t kFusionHelpTitle = 183, kFusionHelpText = 184;

  engine::Ref<LabelWidget> mLabEquipName;
  engine::Ref<LabelWidget> mLabEquipDurable;
  engine::Ref<SpriteWidget> mSprEquipIcon;
  engine::Ref<ButtonWidget> mBtnRongHe;
  engine::Ref<ButtonWidget> mBtnDamo;
  engine::Ref<ButtonWidget> mBtnjinjie;
  engine::Ref<LabelWidget> mLabMatName;
  engine::Ref<LabelWidget> mLabMatDes;
  // Marks and sprites of the template that the window leaves as they are.
  engine::Ref<engine::Transform> mTrSelect;
  engine::Ref<engine::Transform> mTrEffect;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<SpriteWidget> mSprCool;
  std::vector<engine::Ref<SimpleBtnUI>> mListSimpleBtnUI;
  std::vector<engine::Ref<ShowItemUI>> mListItemUI;

  EquipOpType tab() const { return mTabType; }
  const std::shared_ptr<ItemInfo>& polishItem() const { return mItem; }
  const std::shared_ptr<EquipItemInfo>& piece() const { return mEquip; }
  UIEffect* effect() const { return mUIEffect.get(); }

  void OnClickTab(EquipOpType tab);
  void OnClickItem(std::int32_t position, const std::shared_ptr<ItemInfo>& item);
  void OnClickDamo();
  void OnClickRongHe();
  void OnClickjinjie();
  void OnClickHelp();
  void OnClickItemChange();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void RefreshTab();
  void RefreshSlots();
  void RefreshEquip();
  void ShowButton(ButtonWidget* shown);
  void OnItemChange(std::int32_t position, const std::shared_ptr<ItemInfo>& item);
  void OnRongHe(std::int64_t id);
  void ShowGrowEffect();
  std::vector<std::shared_ptr<ItemInfo>> GetItemList(std::int32_t position) const;
  ShowItemUI* Slot(std::int32_t position) const;

  std::shared_ptr<ItemInfo> mItem;
  std::shared_ptr<EquipItemInfo> mEquip;
  EquipOpType mTabType = EquipOpType::damo;
  std::map<std::int32_t, engine::Ref<ShowItemUI>> mDicItemUI;
  std::map<EquipOpType, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  engine::Ref<UIEffect> mUIEffect;
  std::vector<engine::DelegateToken> mTokens;
};

}  // namespace varnos
