#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/events/EventArgs.h"
#include "data/team/CombinAttribute.h"
#include "data/team/CombinInfo.h"
#include "data/team/CombinType.h"
#include "features/items/CominItemUI.h"
#include "features/items/MatItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// The crafting screen: the known recipes of one crafting type (the page, its one optional
// parameter, a CombinType), narrowed to one recipe group by the group tabs, and the chosen
// recipe's detail: made item, level or exchange progress, description, upgrade list,
// materials with their bag counts and the proficiencies. It sends make one, make thirty and
// exchange, and opens the level-up or upgrade window; every change is the server's, redrawn
// from the bag's and the team's callbacks and the success events. The window object outlives
// its openings, so page, group and chosen recipe carry over.
class CombinWindow : public MyWindow {
  ENGINE_COMPONENT(CombinWindow, MyWindow)

 public:
  // One group tab over a tab object: its label "name", its own sprite and the group shown.
  class CombinPageUI {
   public:
    explicit CombinPageUI(engine::Transform* tab);
    CombinPageUI(const CombinPageUI&) = delete;
    CombinPageUI& operator=(const CombinPageUI&) = delete;

    std::function<void(std::int32_t)> actionChoose;
    engine::Ref<engine::Transform> tr;
    engine::Ref<LabelWidget> mLabName;
    engine::Ref<SpriteWidget> mSprBk;
    std::int32_t groupid = 0;
    void OnClickChoose();

   private:
    // Lets the tab's click handler tell whether this object still exists.
    std::shared_ptr<CombinPageUI*> self_;
  };

  static constexpr int kColumns = 4, kMinRows = 5;
  static constexpr float kChosenButtonX = 26, kButtonLabelX = 11;
  static constexpr std::int32_t kAllGroups = 37;
  static constexpr std::int32_t kMakingText = 42;
  static constexpr std::int32_t kMakeProficiency = 151, kUseProficiency = 152;
  static constexpr std::int32_t kDoubleRate = 153, kCostRate = 154;
  static constexpr std::int32_t kLevelCaption = 158, kExchangeCaption = 159;
  static constexpr std::int32_t kNoticeExchange = 123;
  static constexpr float kMakingSeconds = 1.0f;

  std::vector<engine::Ref<SimpleBtnUI>> mListSimpleBtnUI;
  engine::Ref<BetterScrollView> mScrollView;
  engine::Ref<engine::Transform> mTrSelect;
  engine::Ref<engine::WidgetGrid> mGridPage;
  engine::Ref<engine::GameObject> mGoStPage;
  engine::Ref<engine::Transform> mTrInfo;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabLevelName;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<engine::WidgetGrid> mGrid;
  engine::Ref<ButtonWidget> mBtnCombinMore;
  engine::Ref<ButtonWidget> mBtnExchange;
  engine::Ref<ButtonWidget> mBtnLevel;
  // The description's scrolled content; it returns to where the template put it.
  engine::Ref<engine::Transform> mScrollDes;
  engine::Ref<engine::Transform> mTrUp;
  engine::Ref<LabelWidget> mLabUpDes;
  engine::Ref<engine::BoxCollider> mBoxDes;
  engine::Ref<engine::BoxCollider> mBoxUpDes;
  engine::Ref<engine::WidgetGrid> mGirdAttr;
  engine::Ref<engine::Transform> mTrMakeLevel;
  engine::Ref<LabelWidget> mLabMakeLevel;
  engine::Ref<engine::Transform> mTrUseLevel;
  engine::Ref<LabelWidget> mLabUseLevel;

  // Lookups of the tutorial guide.
  CombinType GetCombinType() const { return mCombinType; }
  engine::Transform* GetBtnPageTr(CombinType type) const;
  // The cell showing the recipe; nullptr when no cell shows it.
  engine::Transform* GetCombinTr(std::int32_t configID) const;

  std::int32_t groupID() const { return mGroupID; }
  const std::shared_ptr<CombinInfo>& chosen() const { return mCombinInfo; }
  const std::vector<std::shared_ptr<CombinInfo>>& recipes() const { return mListCombinInfo; }
  const std::vector<std::unique_ptr<CombinPageUI>>& groupTabs() const { return mListCombinPageUI; }
  const std::vector<engine::Ref<MatItemUI>>& matCells() const { return mListMatItemUI; }
  const std::vector<engine::Ref<CominItemUI>>& cells() const { return mListCominItemUI; }
  // The text the proficiency button shows.
  std::string ProficiencyText() const;

  void OnClickTab(CombinType type);
  void OnClickGroup(std::int32_t group);
  void OnClickCombinInfo(const CombinInfo* recipe);
  void OnClickProficiencyLevel();
  void OnClickCombin();
  void OnClickCombinMore();
  void OnClickExchange();
  void OnClickLevel();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void OnRefreshUI();
  void OnRefreshSkillType();
  void OnRefreshCurCombin();
  void PlaceMarker(CominItemUI* cell);
  void OnAttributeChange(CombinInfo* recipe, CombinAttribute attribute);
  void OnSuccess(const EventArgs* e);
  void Send(std::int32_t num) const;
  bool IsEquipRecipe() const;
  CombinPageUI* NewPage(engine::Transform* tab);

  std::map<CombinType, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  CombinType mCombinType = CombinType::zhizuo;
  std::vector<engine::Ref<MatItemUI>> mListMatItemUI;
  std::vector<engine::Ref<CominItemUI>> mListCominItemUI;
  std::vector<std::unique_ptr<CombinPageUI>> mListCombinPageUI;
  std::shared_ptr<CombinInfo> mCombinInfo;
  std::int32_t mGroupID = 0;
  std::vector<std::shared_ptr<CombinInfo>> mListCombinInfo;
  engine::Vector3 mScrollDesStart;
  std::vector<engine::DelegateToken> mTokens;
};

}  // namespace varnos
