/*
 * Runs the corner window of the map screen, which has two faces chosen by the map type.
 * OnOpenWindow sets the picture, the map's name and the visibility of the buttons: a dreamland map
 * shows the score and round, other maps the minimap and the unlocked features. After that,
 * OnUpdate refreshes the score and round on dreamland maps, while the new mail flag follows the
 * mail object's change event. The click handlers play the click sound and mostly open another
 * window by its name.
 */
#include "world/views/MinMapWindow.h"

#include <memory>
#include <optional>
#include <string>

#include "core/text/LanguageManager.h"
#include "data/FunctionManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/MapType.h"
#include "data/team/ServerRankType.h"
#include "data/team/TeamManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureImage.h"
#include "ui/window/UIManager.h"
#include "world/manager/IMapRound.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/TileMapMask.h"
#include "world/views/INewMail.h"
#include "world/views/MaxMapWindow.h"
#include "world/views/MinMapCamera.h"

namespace varnos {

namespace {

void Click() {
  if (ISoundPlayer* player = ISoundPlayer::current()) player->PlaySound("click", false);
}

// An unset reference is skipped, so a layout may leave out any of these elements.
void Show(const engine::Ref<engine::Transform>& t, bool shown) {
  if (engine::Transform* tr = t.get()) tr->gameObject()->SetActive(shown);
}

// Without a FunctionManager every feature counts as locked and its button stays hidden.
bool Unlocked(FuncType type) {
  FunctionManager* functions = FunctionManager::Instance();
  return functions && functions->IsOpenFun(type);
}

}  // namespace

void MinMapWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTexMap", mTexMap)("mLabName", mLabName)("mTrNewMailFlag", mTrNewMailFlag)("mTrTeam", mTrTeam);
  f("mTrMail", mTrMail)("mTrHangUp", mTrHangUp)("mTrRank", mTrRank)("mTrMercenary", mTrMercenary);
  f("mTrTree", mTrTree)("mTrGlory", mTrGlory)("mTrScore", mTrScore)("mLabRound", mLabRound)(
      "mLabScore", mLabScore);
}

// The exposed names are plain strings, so renaming a method in C++ does not change the name it is
// bound under.
void MinMapWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickMaxMap", [this] { OnClickMaxMap(); });
  m("OnClickSystem", [this] { OnClickSystem(); });
  m("OnClickMail", [this] { OnClickMail(); });
  m("OnClickRank", [this] { OnClickRank(); });
  m("OnClickGlory", [this] { OnClickGlory(); });
  m("OnClickHangUp", [this] { OnClickHangUp(); });
  m("OnClickMercenary", [this] { OnClickMercenary(); });
  m("OnClickTree", [this] { OnClickTree(); });
  m("OnClickMall", [this] { OnClickMall(); });
}

void MinMapWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
  mbIndependent = false;
}

// Without a TeamManager the map counts as an ordinary one.
bool MinMapWindow::IsDreamland() {
  TeamManager* team = TeamManager::Instance();
  return team && team->nowMapType() == MapType::dreamland;
}

void MinMapWindow::OnOpenWindow() {
  ISceneObjMap* map = ISceneObjMap::Current();
  // MaxMapWindow gives the same mask another colour when it opens, so each window sets its own
  // here.
  if (TileMapMask* mask = map ? map->tileMapBlackMask() : nullptr)
    mask->SetColor(GameUtils::minMapMaskColor);
  if (engine::TextureImage* tex = mTexMap.get()) {
    // The camera owns its temporary texture; the widget only shows it.
    engine::RenderTexture* picture = MinMapCamera::GetRenderTexture();
    // The texture is read once per opening, so the camera must have made it by then for the widget
    // to show a picture.
    tex->SetMainTexture(std::shared_ptr<const engine::Texture>(std::shared_ptr<void>(), picture));
  }
  TeamManager* team = TeamManager::Instance();
  LoaderManager* loader = LoaderManager::Instance();
  std::shared_ptr<const MapData> row;
  if (team && loader && team->nowSceneName)
    row = loader->GetStringConfigData<MapData>(*team->nowSceneName);
  // A row is loaded only with a team present, so a non-null row also makes the use of team below
  // valid.
  if (row && mLabName) {
    // Endless maps show a title with the floor counted from one: a stored floor of 0 reads as 1,
    // and 9 as 10. Other maps show their scene name.
    if (row->mapType == static_cast<int>(MapType::endless))
      mLabName->SetText(LanguageManager::Instance().GetLanguage(kEndlessTitleText) +
                        std::to_string(team->nowEndlessFloor() + 1));
    else
      mLabName->SetText(GameUtils::GetSceneName(*row));
  }
  Show(mTrTeam, Unlocked(FuncType::team));
  bool dreamland = IsDreamland();
  // Both branches set the same elements, because the window can be opened again on the other kind
  // of map. An element hidden in one branch has to be shown or re-evaluated in the other, or it
  // would keep its old state.
  if (dreamland) {
    for (auto* t : {&mTrMail, &mTrHangUp, &mTrRank, &mTrMercenary, &mTrTree, &mTrGlory})
      Show(*t, false);
    if (engine::TextureImage* tex = mTexMap.get()) tex->gameObject()->SetActive(false);
    Show(mTrScore, true);
    // The labels are filled here so that they do not show old text until the first OnUpdate.
    OnRefreshScore();
    OnRefreshRound();
  } else {
    Show(mTrMail, Unlocked(FuncType::mail));
    Show(mTrHangUp, Unlocked(FuncType::hangup));
    Show(mTrRank, Unlocked(FuncType::rank));
    Show(mTrMercenary, Unlocked(FuncType::mercenary));
    Show(mTrTree, Unlocked(FuncType::technologyTree));
    // Unlike its neighbours, this button depends on no feature lock.
    Show(mTrGlory, true);
    // The change event reports later changes, so the flag's starting state is read here.
    OnRefreshNewMail();
    if (engine::TextureImage* tex = mTexMap.get()) tex->gameObject()->SetActive(true);
    Show(mTrScore, false);
  }
}

// Score and round are polled on each update; other maps leave at the first check.
void MinMapWindow::OnUpdate() {
  if (!IsDreamland()) return;
  OnRefreshScore();
  OnRefreshRound();
}

void MinMapWindow::OnRefreshScore() {
  TeamManager* team = TeamManager::Instance();
  if (!team || !mLabScore) return;
  mLabScore->SetText(
      LanguageManager::Instance().GetLanguage(kScoreText, {team->dreamland_curr_score()}));
}

void MinMapWindow::OnRefreshRound() {
  if (!mLabRound) return;
  mLabRound->SetText(
      LanguageManager::Instance().GetLanguage(kRoundText, {IMapRound::CurrentRound()}));
}

void MinMapWindow::OnRefreshNewMail() {
  INewMail* mail = INewMail::current();
  // Without a mail object the flag is hidden.
  Show(mTrNewMailFlag, mail && mail->hasNewMail());
}

// Subscribes the flag to mail changes. OnUnRegisterEvent removes the handler by building an equal
// one, so both must name the same object and method.
void MinMapWindow::OnRegisterEvent() {
  if (INewMail* mail = INewMail::current())
    mail->actionNewMailChange += engine::Action<>::Handler(this, &MinMapWindow::OnRefreshNewMail);
}

void MinMapWindow::OnUnRegisterEvent() {
  if (INewMail* mail = INewMail::current())
    mail->actionNewMailChange -= engine::Action<>::Handler(this, &MinMapWindow::OnRefreshNewMail);
}

// Takes the window by name and passes no parameters. The compiler cannot check the string, so a
// misspelt name shows up only at run time.
void MinMapWindow::Open(const char* window) {
  if (UIManager* ui = UIManager::TryGetInstance())
    ui->OpenWindowByName(window, std::nullopt, false);
}

void MinMapWindow::OnClickMaxMap() {
  // Tested before the click sound, so on a dreamland map the press is silent as well as without
  // effect.
  if (IsDreamland()) return;
  Click();
  if (UIManager* ui = UIManager::TryGetInstance()) ui->OpenWindow<MaxMapWindow>(true);
}

void MinMapWindow::OnClickSystem() {
  Click();
  Open("TeamWindow");
}

void MinMapWindow::OnClickMail() {
  Click();
  Open("MaillWindow");
}

void MinMapWindow::OnClickRank() {
  Click();
  // Calls the manager directly instead of Open, because this window needs the ranking type as its
  // first parameter.
  if (UIManager* ui = UIManager::TryGetInstance())
    ui->OpenWindowByName("RankWindow", MyWindow::ParamList{ServerRankType::pingfen}, false);
}

void MinMapWindow::OnClickGlory() {
  Click();
  Open("GloryWindow");
}

void MinMapWindow::OnClickHangUp() {
  Click();
  Open("HangUpWindow");
}

void MinMapWindow::OnClickMercenary() {
  Click();
  Open("MercenaryWindow");
}

void MinMapWindow::OnClickTree() {
  Click();
  Open("TechnologyTreeWindow");
}

void MinMapWindow::OnClickMall() { Click(); }

}  // namespace varnos
