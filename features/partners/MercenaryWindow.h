#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class ProgressBar;
class WidgetGrid;
}  // namespace engine

namespace varnos {

class BetterScrollView;
class FinalItemUI;
class IComonIconInfo;
class LabelWidget;
class MapData;
class MercenaryInfo;
class MercenaryPartnerUI;
class PartnerInfo;
class SimpleBtnUI;
class SpriteWidget;

// Where the player runs mercenary contracts: the towns reached, the contracts of the chosen town
// as tabs, and for the current one its award, its slots, its efficiency and either the two start
// buttons or the progress of the running contract on the server clock. Slots are chosen
// locally; starting and collecting ask the server.
class MercenaryWindow : public MyWindow {
  ENGINE_COMPONENT(MercenaryWindow, MyWindow)

 public:
  static constexpr std::int32_t kFirstTown = 2, kLastTown = 8;
  static constexpr std::int32_t kHoursText = 13, kMinutesText = 14, kLockedText = 16;
  static constexpr std::int32_t kDoneText = 174;

  std::vector<engine::Ref<SimpleBtnUI>> mListTabBtnUI;
  std::vector<engine::Ref<MercenaryPartnerUI>> mListPartnerUI;
  engine::Ref<SpriteWidget> mSprOne;
  engine::Ref<SpriteWidget> mSprEight;
  engine::Ref<engine::ProgressBar> mSliState;
  engine::Ref<SpriteWidget> mSprAward;
  engine::Ref<LabelWidget> mLabTime;
  engine::Ref<LabelWidget> mLabOneTime;
  engine::Ref<LabelWidget> mLabEightTime;
  engine::Ref<LabelWidget> mLabEfficiency;
  engine::Ref<LabelWidget> mLabStateValue;
  engine::Ref<BetterScrollView> mScrollBtn;
  // The award items, drawn as item cells in a grid.
  engine::Ref<engine::WidgetGrid> mScrollItem;

  std::int32_t tabBtn() const { return mTabBtn; }
  const std::shared_ptr<MercenaryInfo>& curMercenaryInfo() const { return mCurMercenaryInfo; }
  const std::vector<std::shared_ptr<MercenaryInfo>>& mercenaryData() const {
    return mlstMercenaryData;
  }
  const std::vector<const MapData*>& towns() const { return mTowns; }
  const std::vector<std::shared_ptr<IComonIconInfo>>& awardItems() const { return mAwardItems; }
  const std::vector<engine::Ref<FinalItemUI>>& awardCells() const { return mListFinalItemUI; }

  // The award items of a contract row's reward list: the first item of each item row id, by
  // quality and then item row id, both descending.
  static std::vector<std::shared_ptr<IComonIconInfo>> RewardItems(const std::string& rewards);

  void OnClickChangePage(const MapData* map);
  void RefreshUI() { RefreshLevel(); }
  void RefreshLevel();
  void InitUI();
  void RefreshItem();
  void RefreshPartnerUI();
  void OnRefreshPartnerUI(MercenaryInfo* record);
  void OnClickChangeHung(std::int32_t index);
  void OnClickChangePet(std::int32_t slot, const std::shared_ptr<PartnerInfo>& partner);
  void OnClickOne();
  void OnClickEight();
  void OnClickAward();
  void OnClickHelp();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnCloseWindow() override {}
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;
  void OnUpdate() override;

 private:
  // Asks the server to start the contract for `length` (a row's one or eight time).
  void StartContract(std::int32_t length);
  // The bar and the percentage (and, with `withTime`, the time text) of the running contract.
  void ShowProgress(bool withTime);

  std::int32_t mTabBtn = 0;
  std::shared_ptr<MercenaryInfo> mCurMercenaryInfo;
  std::vector<std::shared_ptr<MercenaryInfo>> mlstMercenaryData;
  std::map<std::int32_t, engine::Ref<SimpleBtnUI>> mDicTabBtnUI;
  std::vector<const MapData*> mTowns;
  std::vector<std::shared_ptr<const MapData>> mTownRows;
  std::vector<std::shared_ptr<IComonIconInfo>> mAwardItems;
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
};

}  // namespace varnos
