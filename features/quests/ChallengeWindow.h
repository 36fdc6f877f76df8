#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/events/EventArgs.h"
#include "data/tables/MapRows.h"
#include "data/team/ClallengeType.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class ChallengeInfo;

// The challenges of one town, on a master and a copy tab (tab objects named after
// ClallengeType, pages the window's children of those names), with a button per town reached
// (copies of the town-1 button). The town shown lives in the team state.
class ChallengeWindow : public MyWindow {
  ENGINE_COMPONENT(ChallengeWindow, MyWindow)

 public:
  static constexpr std::int32_t kDayCopyText = 121;

  // One town button's number label and background.
  struct ChallengUI {
    engine::Ref<LabelWidget> nameLab;
    engine::Ref<SpriteWidget> bkSpr;
  };

  engine::Ref<LabelWidget> mLabMapName;
  std::vector<engine::Ref<SimpleBtnUI>> mListSimpleBtnUI;
  engine::Ref<engine::GameObject> mGoTownBtn;
  engine::Ref<engine::WidgetGrid> mGirdTown;
  engine::Ref<SpriteWidget> mSprTownBk;
  engine::Ref<BetterScrollView> mScrollMaster;
  engine::Ref<BetterScrollView> mScrollCopy;
  engine::Ref<LabelWidget> mLabDayCopyCount;

  ClallengeType currentTab() const { return mClallengeType; }
  const std::vector<ChallengUI>& townButtons() const { return mListTownBtn; }
  const std::vector<std::shared_ptr<ChallengeInfo>>& shownChallenges() const { return mShown; }

  void OnClickChooseTown(std::int32_t town);
  void OnClickTab(ClallengeType type);
  void OnClickClose();
  void OnRefreshUI();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;

 private:
  void OnChallengeReward(const EventArgs* args);
  void BindTown(engine::GameObject* button, std::int32_t town);
  void ClearLists();
  // The opened challenges of the town of the tab's kind, in the order of the map row.
  std::vector<std::shared_ptr<ChallengeInfo>> Challenges(ClallengeType type) const;
  void OnRefreshMaster();
  void OnRefreshCopy();
  static void Show(BetterScrollView* scroll,
                   const std::vector<std::shared_ptr<ChallengeInfo>>& list);

  std::shared_ptr<const MapData> mMapData;
  ClallengeType mClallengeType = ClallengeType::master;
  std::map<ClallengeType, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  std::map<ClallengeType, engine::Ref<engine::Transform>> mDicPageTran;
  std::vector<ChallengUI> mListTownBtn;
  std::vector<std::shared_ptr<ChallengeInfo>> mShown;
};

}  // namespace varnos
