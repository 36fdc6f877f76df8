/*
 * Fills and drives a profile window with three pages. OnInitWindow builds the lookup maps for tab
 * buttons, page roots and share marks; Refresh then places tabs and pages by mTeamWndPage and
 * fills only the page shown. Later changes arrive by two routes: team callbacks update single
 * labels, icons or marks, and the GameInfo event brings the play times that RefreshData asked for.
 * mSubscribedTeam ties the removal of the team callbacks to the object they were added to. Click
 * handlers play their sound first and then act, mostly by opening another window or a notice.
 */
#include "ui/windows/TeamWindow.h"

#include <chrono>

#include "core/GameSetting.h"
#include "core/GameTime.h"
#include "core/MainGame.h"
#include "core/text/LanguageManager.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameRequests.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/io/BundleCache.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/Toggle.h"
#include "ui/notice/GameNotice.h"
#include "ui/notice/TipsWindow.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

// The first six ids are passed to LanguageManager::GetLanguage, the other eight to GameNotice as
// notice or confirm ids. A new id has to suit the call that takes it.
constexpr std::int32_t kMpPoolText = 130;
constexpr std::int32_t kMpPoolTipsTitle = 131;
constexpr std::int32_t kMpPoolTipsText = 132;
constexpr std::int32_t kDurableTipsTitle = 113;
constexpr std::int32_t kDurableTipsText = 114;
constexpr std::int32_t kDurableText = 118;
constexpr std::int32_t kKillConfirm = 33;
constexpr std::int32_t kNoTitleNotice = 67;
constexpr std::int32_t kAutoCombatNotice = 91;
constexpr std::int32_t kNoWeChatNotice = 94;
constexpr std::int32_t kNoQQNotice = 95;
constexpr std::int32_t kNoSinaNotice = 96;
constexpr std::int32_t kClearConfirm = 102;
constexpr std::int32_t kAppStoreConfirm = 105;

// With no current sound player the click is silent and the handler carries on.
void PlaySound(const char* clip) {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clip, false);
}

// Without `params` the UI manager receives an empty optional, which differs from a list holding
// one empty value, as OnClickReName sends.
void Open(std::string_view window, const std::optional<MyWindow::ParamList>& params = {}) {
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindowByName(window, params, false);
}

void SetText(const engine::Ref<LabelWidget>& label, const std::string& text) {
  if (LabelWidget* l = label.get()) l->SetText(text);
}

// Reads the position first so that y and z keep their values. A null transform is ignored, which
// lets Refresh pass references on unchecked.
void SetLocalX(engine::Transform* t, float x) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

void SetLocalY(engine::Transform* t, float y) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

// 7 becomes "07" and 12 stays "12". The value must not be negative, since -5 would give "0-5";
// OnGameInfo meets this by passing the parts of a time since midnight.
std::string TwoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

// The three maps, the current page and mSubscribedTeam are not registered: they are runtime state,
// filled by OnInitWindow, the tab clicks and the event registration.
void TeamWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListTabBtnUI", mListTabBtnUI)("mLabName", mLabName)("mLabTitle", mLabTitle);
  f("mLabGold", mLabGold)("mLabMoney", mLabMoney)("mSprIcon", mSprIcon);
  f("mLabMpPool", mLabMpPool)("mLabNaijiu", mLabNaijiu)("mTogMusic", mTogMusic);
  f("mTogSound", mTogSound)("mTrShare", mTrShare)("mTrQQFlag", mTrQQFlag);
  f("mTrWeChatFlag", mTrWeChatFlag)("mTrSinaFlag", mTrSinaFlag);
  f("mTrAppStoreFlag", mTrAppStoreFlag)("mLabChallenge", mLabChallenge);
  f("mLabAchievement", mLabAchievement)("mLabAdventure", mLabAdventure);
  f("mLabExplore", mLabExplore)("mLabCollect", mLabCollect)("mLabExperience", mLabExperience);
  f("mLabStartTime", mLabStartTime)("mLabSumTime", mLabSumTime)("mLabPerTime", mLabPerTime);
}

// Each lambda holds a bare `this`, so none may be called after the window is gone.
// OnClickChangePage is absent because it needs a page argument; OnInitWindow wires it to the tab
// buttons instead.
void TeamWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickReName", [this] { OnClickReName(); });
  m("OnClickHeadIcon", [this] { OnClickHeadIcon(); });
  m("OnClickTitle", [this] { OnClickTitle(); });
  m("OnClickOpenHandbook", [this] { OnClickOpenHandbook(); });
  m("OnClickMpPool", [this] { OnClickMpPool(); });
  m("OnClickNaiJiu", [this] { OnClickNaiJiu(); });
  m("OnClickOpenStory", [this] { OnClickOpenStory(); });
  m("OnClickOpenAchievement", [this] { OnClickOpenAchievement(); });
  m("OnClickPurchase", [this] { OnClickPurchase(); });
  m("OnClickKill", [this] { OnClickKill(); });
  m("OnClickQQ", [this] { OnClickQQ(); });
  m("OnClickWeChat", [this] { OnClickWeChat(); });
  m("OnClickSinaBlog", [this] { OnClickSinaBlog(); });
  m("OnClickAppStore", [this] { OnClickAppStore(); });
  m("OnClickLunTan", [this] { OnClickLunTan(); });
  m("OnClickClear", [this] { OnClickClear(); });
  m("OnMusicChange", [this] { OnMusicChange(); });
  m("OnSoundChange", [this] { OnSoundChange(); });
}

std::string TeamWindow::FormatN0(std::int64_t value) {
  // Negating the lowest 64-bit value directly would overflow. Adding 1 first keeps the negation in
  // range, and the final + 1ULL restores the magnitude as an unsigned number: -5 goes to -4, 4,
  // then 5.
  std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : value + 0ULL);
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For 1234567 (n =
    // 7) that is at i = 1 with six left and at i = 4 with three left; the i > 0 test keeps 123456
    // from starting with a comma.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<std::size_t>(i)];
  }
  return value < 0 ? "-" + out : out;
}

// The enum value is the decimal position of the channel's digit, counted from the units, so
// renumbering CommentType would read other digits. With a flag of 1010, qq (one division, 101,
// digit 1) and sina (three divisions, 1) are used, while appstore and wechat find 0 and are
// unused.
bool TeamWindow::ShareUnused(std::int32_t shareFlag, CommentType type) {
  std::int64_t v = shareFlag;
  for (int i = 0; i < static_cast<int>(type); ++i) v /= 10;
  return v % 10 < 1;
}

// Null means that OnInitWindow recorded nothing for this page or that the stored reference is
// empty; the two lookups below follow the same rule.
engine::Transform* TeamWindow::pageRoot(TeamWndPage p) const {
  auto it = mDicPage.find(p);
  return it == mDicPage.end() ? nullptr : it->second.get();
}

SimpleBtnUI* TeamWindow::tabButton(TeamWndPage p) const {
  auto it = mDicBtnUI.find(p);
  return it == mDicBtnUI.end() ? nullptr : it->second.get();
}

engine::Transform* TeamWindow::shareFlag(CommentType type) const {
  auto it = mDicShareFlag.find(type);
  return it == mDicShareFlag.end() ? nullptr : it->second.get();
}

void TeamWindow::OnInitWindow() {
  for (const auto& ref : mListTabBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The object's name chooses the page, ignoring case, so "System" and "system" both select the
    // system page. Renaming a button object therefore changes or removes its wiring.
    std::optional<TeamWndPage> p =
        engine::EnumParseIgnoreCase<TeamWndPage>(button->gameObject()->name());
    // A button named after no page is left unwired.
    if (!p) continue;
    // If two buttons name the same page, the later one replaces the earlier in the map, and
    // Refresh restyles only that one; both still receive a click listener.
    mDicBtnUI[*p] = ref;
    engine::PointerListener* listener = engine::PointerListener::Get(button->gameObject());
    // The page travels in the listener and the click handler reads it back with any_cast, so it
    // must be stored as exactly TeamWndPage. With another type the pointer form of the cast yields
    // null and the click does nothing.
    listener->parameter = *p;
    // The handler keeps a Ref rather than `this` and tests it on every click, so a click is
    // dropped once the Ref no longer resolves to a window.
    engine::Ref<TeamWindow> self(this);
    listener->onClick = [self](engine::GameObject* go) {
      TeamWindow* w = self.get();
      auto* l = go ? go->GetComponent<engine::PointerListener>() : nullptr;
      const TeamWndPage* clicked = l ? std::any_cast<TeamWndPage>(&l->parameter) : nullptr;
      if (w && clicked) w->OnClickChangePage(*clicked);
    };
  }
  for (TeamWndPage p : {TeamWndPage::info, TeamWndPage::system, TeamWndPage::data}) {
    std::string name = engine::EnumName(p);
    for (engine::Transform* child : transform()->children()) {
      if (child->gameObject()->name() != name) continue;
      // Every page found is switched on here and stays on; Refresh hides pages by position, not by
      // deactivating them. Only the first child with the matching name is taken.
      child->gameObject()->SetActive(true);
      mDicPage[p] = engine::Ref<engine::Transform>(child);
      break;
    }
  }
  // Empty references are stored as well; RefreshShareFlags skips them.
  mDicShareFlag[CommentType::appstore] = mTrAppStoreFlag;
  mDicShareFlag[CommentType::qq] = mTrQQFlag;
  mDicShareFlag[CommentType::wechat] = mTrWeChatFlag;
  mDicShareFlag[CommentType::sina] = mTrSinaFlag;
}

void TeamWindow::OnOpenWindow() { Refresh(); }

void TeamWindow::Refresh() {
  for (const auto& [p, ref] : mDicBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    bool current = p == mTeamWndPage;
    // The selected button stands at x = 26 with its label at 0, the others at 0 with their labels
    // at 11. Both are set on every pass, so a tab that loses the selection moves back.
    SetLocalX(button->transform(), current ? kSelectedTabX : 0);
    if (LabelWidget* label = button->nameLab.get())
      SetLocalX(label->transform(), current ? 0 : kTabLabelX);
    button->SetSelected(current);
  }
  // Pages not shown are moved to y = 100000, far off the screen, and keep their active state.
  for (const auto& [p, ref] : mDicPage) SetLocalY(ref.get(), p == mTeamWndPage ? 0 : kHiddenPageY);
  // Only the visible page is filled. Another page may hold old values until its tab is chosen,
  // which comes back through here.
  switch (mTeamWndPage) {
    case TeamWndPage::info:
      RefreshInfo();
      break;
    case TeamWndPage::system:
      RefreshSystem();
      break;
    case TeamWndPage::data:
      RefreshData();
      break;
  }
}

// Gold, money, title, icon and name are also kept current by the team callbacks; the two pools are
// written only here.
void TeamWindow::RefreshInfo() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  const LanguageManager& language = LanguageManager::Instance();
  SetText(mLabName, team->name().value_or(std::string()));
  SetText(mLabTitle, team->titleName());
  SetText(mLabMpPool, language.GetLanguage(kMpPoolText) + ": " + std::to_string(team->mpPool()));
  SetText(mLabNaijiu,
          language.GetLanguage(kDurableText) + ": " + std::to_string(team->durablePool()));
  SetText(mLabGold, FormatN0(team->gold()));
  SetText(mLabMoney, FormatN0(team->money()));
  if (SpriteWidget* icon = mSprIcon.get()) icon->SetSpriteName(team->headIconSprite());
}

void TeamWindow::RefreshSystem() {
  // Without their handlers: showing the stored settings neither plays a sound nor writes one.
  if (engine::Toggle* t = mTogMusic.get()) t->Set(!GameSetting::BGMMute(), false);
  if (engine::Toggle* t = mTogSound.get()) t->Set(!GameSetting::soundEffectMute(), false);
  RefreshShareFlags();
}

void TeamWindow::RefreshShareFlags() {
  if (engine::Transform* share = mTrShare.get()) {
    MainGame* game = MainGame::Instance();
    // The sharing area is hidden only when a MainGame exists and its serverCmd() is true; without
    // a MainGame it is shown.
    share->gameObject()->SetActive(!(game && game->serverCmd()));
  }
  TeamManager* team = TeamManager::Instance();
  // Without a team the flag counts as 0, so every digit reads as unused and all marks are shown.
  std::int32_t flags = team ? team->share_flag() : 0;
  for (const auto& [type, ref] : mDicShareFlag)
    if (engine::Transform* mark = ref.get())
      mark->gameObject()->SetActive(ShareUnused(flags, type));
}

void TeamWindow::RefreshData() {
  if (TeamManager* team = TeamManager::Instance()) {
    SetText(mLabChallenge, std::to_string(team->GetChallengeLevelCount()));
    SetText(mLabAchievement, std::to_string(team->achievementPoint()));
    SetText(mLabAdventure, std::to_string(team->handbookPoint()));
    SetText(mLabExplore, std::to_string(team->tanSuoValue()));
    SetText(mLabCollect, std::to_string(team->formulaValue()));
    SetText(mLabExperience, std::to_string(team->plots()));
  }
  // The counters above are local and appear at once. The three time labels keep their earlier text
  // until the answer reaches OnGameInfo.
  if (IGameRequests* requests = IGameRequests::current()) requests->SendQueryGameInfo();
}

void TeamWindow::OnGameInfoEvent(const EventArgs* args) {
  // The event is accepted only if its arguments have exactly these two types in this order. Null
  // or any other argument type makes the cast yield null and leaves the labels unchanged.
  if (auto* values = dynamic_cast<const EventArgs2<std::int64_t, std::int32_t>*>(args))
    OnGameInfo(values->param1, values->param2);
}

void TeamWindow::OnGameInfo(std::int64_t startTime, std::int32_t sumTime) {
  namespace chr = std::chrono;
  // The server sends milliseconds and GetCurDataTime is given whole seconds, so the fraction is
  // dropped: 1999 becomes 1.
  GameTime::DateTime start = GameTime::GetCurDataTime(startTime / 1000);
  // Flooring to the day splits the moment into a date and a time since midnight. It rounds down
  // even before 1970, so that time is never negative.
  chr::sys_days day = chr::floor<chr::days>(start);
  chr::year_month_day ymd(day);
  chr::hh_mm_ss<chr::seconds> hms(start - day);
  // Month and day are not padded but the clock is, as in "2001/3/7 09:05:02".
  SetText(mLabStartTime, std::to_string(static_cast<int>(ymd.year())) + "/" +
                             std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                             std::to_string(static_cast<unsigned>(ymd.day())) + " " +
                             TwoDigits(hms.hours().count()) + ":" +
                             TwoDigits(hms.minutes().count()) + ":" +
                             TwoDigits(hms.seconds().count()));
  SetText(mLabSumTime, GameUtils::GetCompleteTime(sumTime));
  // Counts full 24-hour spans since the start, not calendar dates: 47 hours give 1.
  long long days = chr::duration_cast<chr::days>(GameTime::ServerDataTime() - start).count();
  // A start the server dates after its present counts as today.
  if (days < 0) days = 0;
  // Adding 1 counts the day in progress and keeps the divisor from being 0. A start 47 hours ago
  // with 7200 seconds played gives 7200 / 2 = 3600 a day.
  SetText(mLabPerTime, GameUtils::GetCompleteTime(static_cast<std::int32_t>(sumTime / (days + 1))));
}

void TeamWindow::OnClickChangePage(TeamWndPage p) {
  PlaySound("page");
  // A click on the current tab only makes its sound; on the statistics page it sends no new query.
  if (p == mTeamWndPage) return;
  mTeamWndPage = p;
  Refresh();
}

void TeamWindow::OnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionNameChange += engine::Action<>::Handler(this, &TeamWindow::OnNameChange);
    team->actionPropertyChange += engine::Action<PropertyName, std::int32_t, std::int32_t>::Handler(
        this, &TeamWindow::OnPropertyChange);
    // Remembered so that OnUnRegisterEvent can tell whether the current manager is the one that
    // holds these handlers.
    mSubscribedTeam = team;
  }
  RegisterEvent(GeneratorType::GameInfo, EventCallback(this, &TeamWindow::OnGameInfoEvent));
}

// The handlers are removed only if the current manager is the one subscribed to. mSubscribedTeam
// is compared and never dereferenced, because the object it points to may have been replaced. Each
// removal names the same object and method as the matching addition.
void TeamWindow::OnUnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance(); team && team == mSubscribedTeam) {
    team->actionNameChange -= engine::Action<>::Handler(this, &TeamWindow::OnNameChange);
    team->actionPropertyChange -= engine::Action<PropertyName, std::int32_t, std::int32_t>::Handler(
        this, &TeamWindow::OnPropertyChange);
  }
  mSubscribedTeam = nullptr;
}

void TeamWindow::OnNameChange() {
  if (TeamManager* team = TeamManager::Instance())
    SetText(mLabName, team->name().value_or(std::string()));
}

// Money and gold are shown from the value passed in, while icon, title and share marks are read
// again from the team because the number alone is not what is displayed. This runs whichever page
// is visible; other properties are ignored.
void TeamWindow::OnPropertyChange(PropertyName name, std::int32_t, std::int32_t newValue) {
  TeamManager* team = TeamManager::Instance();
  switch (name) {
    case PropertyName::money:
      SetText(mLabMoney, FormatN0(newValue));
      break;
    case PropertyName::gold:
      SetText(mLabGold, FormatN0(newValue));
      break;
    case PropertyName::headicon:
      if (SpriteWidget* icon = mSprIcon.get(); icon && team)
        icon->SetSpriteName(team->headIconSprite());
      break;
    case PropertyName::title:
      if (team) SetText(mLabTitle, team->titleName());
      break;
    case PropertyName::share_flag:
      RefreshShareFlags();
      break;
    default:
      break;
  }
}

void TeamWindow::OnClickClose() {
  PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

void TeamWindow::OnClickReName() {
  PlaySound("click");
  // Sends a list with one empty value instead of no list at all, so the opened window does receive
  // a parameter list.
  Open("NameInputWindow", MyWindow::ParamList{std::any()});
}

void TeamWindow::OnClickHeadIcon() {
  PlaySound("click");
  Open("HeadIconWindow");
}

void TeamWindow::OnClickTitle() {
  PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  // The notice also appears when there is no team manager.
  if (team && team->HasTitle())
    Open("TitleWindow");
  else
    GameNotice::ShowNotcie(kNoTitleNotice);
}

void TeamWindow::OnClickOpenHandbook() {
  PlaySound("click");
  Open("HandbookWindow");
}

void TeamWindow::OnClickOpenStory() {
  PlaySound("click");
  Open("StoryWindow");
}

void TeamWindow::OnClickOpenAchievement() {
  PlaySound("click");
  Open("AchievementWindow");
}

void TeamWindow::OnClickPurchase() {
  PlaySound("click");
  Open("PurchaseWindow");
}

// The window is opened first because the text is set on the instance that returns; if none comes
// back, nothing is shown. The value is handed to GetLanguage as the argument of the body text.
void TeamWindow::OpenTips(int titleId, int textId, std::int32_t value) {
  UIManager* ui = UIManager::Instance();
  TipsWindow* tips = ui ? ui->OpenWindow<TipsWindow>() : nullptr;
  if (!tips) return;
  const LanguageManager& language = LanguageManager::Instance();
  tips->ShowTips(language.GetLanguage(titleId),
                 language.GetLanguage(textId, {std::to_string(value)}));
}

void TeamWindow::OnClickMpPool() {
  PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  // Without a team the tip still opens and reports 0.
  OpenTips(kMpPoolTipsTitle, kMpPoolTipsText, team ? team->mpPool() : 0);
}

void TeamWindow::OnClickNaiJiu() {
  PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  OpenTips(kDurableTipsTitle, kDurableTipsText, team ? team->durablePool() : 0);
}

void TeamWindow::OnClickKill() {
  PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // Giving up the team is refused during automatic combat, before the confirm window is shown.
  if (team->aotoCombat()) {
    GameNotice::ShowNotcie(kAutoCombatNotice);
    return;
  }
  // The callback captures nothing and looks up the request sender when it runs, so it does not
  // depend on this window still existing. The ziShaGold figure is read now, when the question is
  // asked, and not again on confirmation.
  GameNotice::ShowConfrimWindow(kKillConfirm,
                                [](const std::any&) {
                                  if (IGameRequests* requests = IGameRequests::current())
                                    requests->SendTeamOver();
                                },
                                nullptr, {}, {std::to_string(team->ziShaGold())});
}

// The client that is checked and the place shared to can differ: QQ is checked for QZone and
// WeChat for WechatMoments, while SinaWeibo serves as both. None of the three handlers touches the
// marks; those follow the team's share_flag.
void TeamWindow::OnClickQQ() {
  PlaySound("click");
  if (MainGame::IsShareClientValid(MainGame::SharePlatform::QQ))
    MainGame::ShowPlatformType(MainGame::SharePlatform::QZone, kShareTexture);
  else
    GameNotice::ShowNotcie(kNoQQNotice);
}

void TeamWindow::OnClickWeChat() {
  PlaySound("click");
  if (MainGame::IsShareClientValid(MainGame::SharePlatform::WeChat))
    MainGame::ShowPlatformType(MainGame::SharePlatform::WechatMoments, kShareTexture);
  else
    GameNotice::ShowNotcie(kNoWeChatNotice);
}

void TeamWindow::OnClickSinaBlog() {
  PlaySound("click");
  if (MainGame::IsShareClientValid(MainGame::SharePlatform::SinaWeibo))
    MainGame::ShowPlatformType(MainGame::SharePlatform::SinaWeibo, kShareTexture);
  else
    GameNotice::ShowNotcie(kNoSinaNotice);
}

void TeamWindow::OnClickAppStore() {
  PlaySound("click");
  GameNotice::ShowConfrimWindow(
      kAppStoreConfirm,
      [](const std::any&) {
        if (MainGame* game = MainGame::Instance()) game->GoAppStoreComment();
      },
      nullptr);
}

void TeamWindow::OnClickLunTan() { PlaySound("click"); }

void TeamWindow::OnClickClear() {
  PlaySound("click");
  GameNotice::ShowConfrimWindow(
      kClearConfirm,
      [](const std::any&) {
        // The cached bundles go first, then the version file in the persistent data folder if
        // there is one. Both happen inside the callback, so opening the question deletes nothing.
        engine::BundleCache::ClearCache();
        std::filesystem::path version =
            std::filesystem::path(engine::Application::persistentDataPath()) / kVersionFile;
        if (engine::File::Exists(version)) engine::File::Remove(version);
      },
      nullptr);
}

// The toggle means "on" while the setting stores "mute", so the value is inverted here just as
// RefreshSystem inverts it for display. The sound switch works the same way.
void TeamWindow::OnMusicChange() {
  if (engine::Toggle* t = mTogMusic.get()) GameSetting::SetBGMMute(!t->value());
}

void TeamWindow::OnSoundChange() {
  if (engine::Toggle* t = mTogSound.get()) GameSetting::SetSoundEffectMute(!t->value());
}

}  // namespace varnos
