#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "data/team/PropertyName.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"
#include "ui/windows/TeamWndPage.h"

namespace engine {
class Toggle;
}

namespace varnos {

class LabelWidget;
class SimpleBtnUI;
class SpriteWidget;
class TeamManager;

// The player's profile and settings screen, three pages chosen by tab buttons: the team (name,
// title, head icon, gold, money, mana and durability pools and the buttons to the windows that
// change them), the settings (music and sound switches kept in the stored preferences, sharing
// with a mark on each channel not yet used, a store review, clearing the download cache, giving
// up the team) and the statistics (counters of the team state and the play times the server
// reports when the page is shown). The page shown survives closing and reopening.
class TeamWindow : public MyWindow {
  ENGINE_COMPONENT(TeamWindow, MyWindow)

 public:
  ENGINE_NESTED_ENUM(CommentType, int, appstore = 0, qq = 1, wechat = 2, sina = 3)

  static constexpr float kSelectedTabX = 26;
  static constexpr float kTabLabelX = 11;
  static constexpr float kHiddenPageY = 100000;
  static constexpr const char* kShareTexture = "sharetex";
  static constexpr const char* kVersionFile = "VersionNum.txt";

  std::vector<engine::Ref<SimpleBtnUI>> mListTabBtnUI;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTitle;
  engine::Ref<LabelWidget> mLabGold;
  engine::Ref<LabelWidget> mLabMoney;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<LabelWidget> mLabMpPool;
  engine::Ref<LabelWidget> mLabNaijiu;
  engine::Ref<engine::Toggle> mTogMusic;
  engine::Ref<engine::Toggle> mTogSound;
  engine::Ref<engine::Transform> mTrShare;
  engine::Ref<engine::Transform> mTrQQFlag;
  engine::Ref<engine::Transform> mTrWeChatFlag;
  engine::Ref<engine::Transform> mTrSinaFlag;
  engine::Ref<engine::Transform> mTrAppStoreFlag;
  engine::Ref<LabelWidget> mLabChallenge;
  engine::Ref<LabelWidget> mLabAchievement;
  engine::Ref<LabelWidget> mLabAdventure;
  engine::Ref<LabelWidget> mLabExplore;
  engine::Ref<LabelWidget> mLabCollect;
  engine::Ref<LabelWidget> mLabExperience;
  engine::Ref<LabelWidget> mLabStartTime;
  engine::Ref<LabelWidget> mLabSumTime;
  engine::Ref<LabelWidget> mLabPerTime;

  TeamWndPage page() const { return mTeamWndPage; }
  engine::Transform* pageRoot(TeamWndPage page) const;
  SimpleBtnUI* tabButton(TeamWndPage page) const;
  engine::Transform* shareFlag(CommentType type) const;

  // 1234567 as "1,234,567".
  static std::string FormatN0(std::int64_t value);
  // Whether the share flag's digit of that channel is still 0.
  static bool ShareUnused(std::int32_t shareFlag, CommentType type);

  void OnClickChangePage(TeamWndPage page);
  void OnClickClose();
  void OnClickReName();
  void OnClickHeadIcon();
  void OnClickTitle();
  void OnClickOpenHandbook();
  void OnClickMpPool();
  void OnClickNaiJiu();
  void OnClickOpenStory();
  void OnClickOpenAchievement();
  void OnClickPurchase();
  void OnClickKill();
  void OnClickQQ();
  void OnClickWeChat();
  void OnClickSinaBlog();
  void OnClickAppStore();
  void OnClickLunTan();
  void OnClickClear();
  void OnMusicChange();
  void OnSoundChange();
  // The server's play times: the start in milliseconds since 1970-01-01, the seconds played.
  void OnGameInfo(std::int64_t startTime, std::int32_t sumTime);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnCloseWindow() override {}
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void Refresh();
  void RefreshInfo();
  void RefreshSystem();
  void RefreshShareFlags();
  void RefreshData();
  void OnNameChange();
  void OnPropertyChange(PropertyName name, std::int32_t oldValue, std::int32_t newValue);
  void OnGameInfoEvent(const EventArgs* args);
  void OpenTips(int titleId, int textId, std::int32_t value);

  TeamWndPage mTeamWndPage = TeamWndPage::info;
  std::map<TeamWndPage, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  std::map<TeamWndPage, engine::Ref<engine::Transform>> mDicPage;
  std::map<CommentType, engine::Ref<engine::Transform>> mDicShareFlag;
  // The team whose callbacks this window follows (a new login brings a new one).
  TeamManager* mSubscribedTeam = nullptr;
};

}  // namespace varnos
