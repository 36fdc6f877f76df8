#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/tables/PropertyType.h"
#include "data/team/LiveSkillType.h"
#include "data/team/PropertyName.h"
#include "platform/base/Ref.h"
#include "ui/widgets/PropertyUI.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;
class HangUpHarvestUI;
class HangUpInfo;
class HangUpItemUI;
class HangUpPartner;
class LabelWidget;
class PartnerInfo;
class SimpleBtnUI;

// Where the player picks the spots that gather while the game sleeps: one tab per life skill,
// that skill's spots, the three running spots with their cool-down and yield, and the idle and
// bought triple times. Choosing only asks the server ("cHangUp"); the list changes with its
// answer.
class HangUpWindow : public MyWindow {
  ENGINE_COMPONENT(HangUpWindow, MyWindow)

 public:
  static constexpr std::int32_t kMaxRunning = 3;
  static constexpr float kPressSeconds = 0.5f;
  static constexpr std::int32_t kColumns = 4, kMinRows = 6;

  engine::Ref<BetterScrollView> mScorllItem;
  std::vector<engine::Ref<SimpleBtnUI>> mListSimpleBtnUI;
  std::vector<engine::Ref<HangUpPartner>> mListHangUpPartner;
  std::vector<engine::Ref<HangUpHarvestUI>> mListHangUpHarvestUI;
  engine::Ref<LabelWidget> mLabMaxTime;
  engine::Ref<LabelWidget> mLabTripleTime;
  engine::Ref<engine::Transform> mTrProp;

  LiveSkillType liveSkillType() const { return mLiveSkillType; }
  const std::vector<engine::Ref<HangUpItemUI>>& itemCells() const { return mListHangUpItemUI; }
  const std::map<PropertyType, std::unique_ptr<PropertyUI>>& attributes() const {
    return mDicAttribute;
  }

  void OnRefreshUI();
  void OnRefreshTime();
  void OnHangUpUpdate();
  void OnTeamPropertyChange(PropertyName name, std::int32_t before, std::int32_t after);
  void OnClickTab(LiveSkillType type);
  void OnClickChooseItem(const HangUpInfo* spot);
  void OnClickPressItem(const HangUpInfo* spot, bool pressed);
  void OnClickHangUpItem(const HangUpInfo* spot);
  void OnClickBuyTriple();
  void OnClickHelp();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void ShowPressedTips(const HangUpInfo* spot);

  std::shared_ptr<PartnerInfo> mPartnerInfo;
  std::map<PropertyType, std::unique_ptr<PropertyUI>> mDicAttribute;
  std::map<LiveSkillType, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  LiveSkillType mLiveSkillType = LiveSkillType::famu;
  std::vector<engine::Ref<HangUpItemUI>> mListHangUpItemUI;
  std::int64_t mTimerIns = 0;
  bool mIsPress = false;
  const HangUpInfo* mPressHangUpInfo = nullptr;
  // The records the spot list's cells point at, kept while they are shown.
  std::vector<std::shared_ptr<HangUpInfo>> mShown;
};

}  // namespace varnos
