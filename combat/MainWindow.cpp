/*
 * Turns touches on the main screen into requests to the team, the event bus or the server, and
 * redraws its widgets from the state of the team and the hero. Pad input arrives both through the
 * listeners set up in OnInitWindow and through the per-frame poll in OnUpdate; the two share
 * mTempTimeMove, a press waiting to become a hold, and mbPressMove, the running joystick. Redraws
 * come from OnOpenWindow and from the change events subscribed in OnRegisterEvent, not from the
 * button handlers. RefreshLsOp and OnLsOp both start from the object in front of the hero, so a
 * new kind of target needs a case in each.
 */
#include "combat/MainWindow.h"

#include <cmath>
#include <string>

#include "actors/NPC.h"
#include "actors/Player.h"
#include "combat/CombatRound.h"
#include "combat/MainPartnerUI.h"
#include "core/events/EventGenerator.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/GameParamData.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TownRows.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/ITechnology.h"
#include "data/team/LiveSkillInfo.h"
#include "data/team/MapType.h"
#include "data/team/PartnerInfo.h"
#include "data/team/PartnerTabType.h"
#include "data/team/TaskInfo.h"
#include "data/team/TeamManager.h"
#include "data/team/TitleInfo.h"
#include "features/items/BagWndTab.h"
#include "net/messages/ChangePartnerReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/WidgetRoot.h"
#include "ui/notice/GameNotice.h"
#include "ui/notice/TipsWindow.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"
#include "world/manager/IMapRound.h"

namespace varnos {

namespace {

constexpr std::int32_t kNoticeAoto = 91;
constexpr std::int32_t kNoticeWait = 15;
constexpr std::int32_t kNoticePartnerDown = 30;
constexpr std::int32_t kNoticeNegativeBuff = 22;
constexpr std::int32_t kNoticeVp = 106;
constexpr std::int32_t kNoticeLiveValue = 20;
constexpr std::int32_t kAotoOn = 123;
constexpr std::int32_t kAotoOff = 122;
constexpr float kHalfPi = 1.5707964f;
constexpr std::int32_t kVpTipsTitle = 141;
constexpr std::int32_t kVpTipsText = 142;
constexpr std::int32_t kVpTitle = 13;
// The technology that raises the vitality rate.
constexpr std::int32_t kVpRateTechnology = 16;

void Click() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
}

// The current round is tested first, so PlayerOperation is not asked when no map round exists.
bool PlayerMayAct() { return IMapRound::current() && IMapRound::PlayerOperation(); }

// Changes x alone and writes y and z back as they were, so the template keeps control of the other
// axes.
void SetX(engine::Transform* t, float x) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

void Show(engine::Transform* t, bool shown) {
  if (t) t->gameObject()->SetActive(shown);
}

}  // namespace

void MainWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mSprPartnerBg", mSprPartnerBg);
  f("mListMainPartnerUI", mListMainPartnerUI);
  f("mSliVp", mSliVp);
  f("mTrBag", mTrBag);
  f("mTrLsOp", mTrLsOp);
  f("mSprLsOp", mSprLsOp);
  f("mTrAttack", mTrAttack);
  f("mListButton", mListButton);
  f("mWidgetWalk", mWidgetWalk);
  f("mTrWalkCenter", mTrWalkCenter);
  f("mTrNewbieTask", mTrNewbieTask);
  f("mLabTaskName", mLabTaskName);
  f("mLabTaskCondition", mLabTaskCondition);
  f("mTrAoto", mTrAoto);
  f("mLabAotoName", mLabAotoName);
}

void MainWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnAttack", [this] { OnAttack(); });
  m("OnLsOp", [this] { OnLsOp(); });
  m("OnClickBag", [this] { OnClickBag(); });
  m("OnClickAoto", [this] { OnClickAoto(); });
  m("OnClickNewbie", [this] { OnClickNewbie(); });
  m("OnClickVpTips", [this] { OnClickVpTips(); });
}

// Wires the cells and the pad once. A tap on a cell runs through MainPartnerUI::OnClickPartner,
// which plays the sound and then calls actionClickPartner, and so ends in this window's
// OnClickPartner.
void MainWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
  for (const auto& cell : mListMainPartnerUI)
    if (MainPartnerUI* ui = cell.get()) {
      ui->actionClickPartner = [this](const std::shared_ptr<PartnerInfo>& p) { OnClickPartner(p); };
      engine::PointerListener::Get(ui->gameObject())->onClick = [ui](engine::GameObject*) {
        ui->OnClickPartner();
      };
    }
  // The index in mListButton is the direction itself: it is cast to MoveDirection later, so the
  // order of the list in the template has to match the enum. Entries past the fourth get no
  // listener.
  for (std::size_t i = 0; i < mListButton.size() && i < 4; ++i) {
    ButtonWidget* button = mListButton[i].get();
    if (!button) continue;
    const int dir = static_cast<int>(i);
    engine::PointerListener* listener = engine::PointerListener::Get(button->gameObject());
    listener->parameter = dir;
    listener->onClick = [this, dir](engine::GameObject*) { OnClickWalk(dir); };
    listener->onPress = [this, dir](engine::GameObject*, bool pressed) {
      OnPressWalk(dir, pressed);
    };
    listener->onDrag = [this, dir](engine::GameObject*, const engine::Vector2&) {
      // Drag events repeat while the finger moves. The flag lets only the first one start the
      // joystick; otherwise each would measure the centre again and reset the direction to this
      // button's.
      if (mDragging[static_cast<std::size_t>(dir)]) return;
      mDragging[static_cast<std::size_t>(dir)] = true;
      OnDragStartWalk(dir);
    };
  }
}

void MainWindow::OnOperateRelatedWindow() {
  UIManager* ui = UIManager::TryGetInstance();
  TeamManager* team = TeamManager::Instance();
  if (!ui || !team) return;
  const bool gloryWar = team->nowMapType() == MapType::glorywar;
  ui->OpenRelatedWindowByName(gloryWar ? "GloryWarWindow" : "MinMapWindow", this, std::nullopt);
  ui->OpenRelatedWindowByName("QuickBarWindow", this, std::nullopt);
}

// RefreshVp is not called here because RefreshPartners ends with it.
void MainWindow::OnOpenWindow() {
  LayoutForScreen();
  RefreshAoto();
  RefreshPartners();
  RefreshLsOp();
  RefreshTask();
}

// Drops a running joystick or a waiting press, so that reopening the window does not go on walking
// from an old touch.
void MainWindow::OnCloseWindow() {
  mbPressMove = false;
  mTempTimeMove = 0;
}

// The resize event is static and does not depend on the team, so it has its own flag. If there is
// no team yet, mSubscribed stays false and OnUnRegisterEvent leaves the team's actions alone.
void MainWindow::OnRegisterEvent() {
  mEventListener.RegisterEvent(GeneratorType::CombatRound, {this, &MainWindow::OnCombatRound});
  if (!mResizeSubscribed) {
    engine::WidgetRoot::onScreenResize() += {this, &MainWindow::LayoutForScreen};
    mResizeSubscribed = true;
  }
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionPropertyChange += {this, &MainWindow::OnTeamPropertyChange};
    team->actionMoveDirectionChange += {this, &MainWindow::OnMoveDirectionChange};
    team->actionTaskRefresh += {this, &MainWindow::OnTaskRefresh};
    team->actionPartnerPropertyChange += {this, &MainWindow::OnPartnerPropertyChange};
    mSubscribed = true;
  }
}

// Each removal names the same object and method as the matching subscription; a handler added
// above needs its counterpart here, or the action would keep calling a window that no longer
// listens.
void MainWindow::OnUnRegisterEvent() {
  mEventListener.UnRegisterAll();
  if (mResizeSubscribed) {
    engine::WidgetRoot::onScreenResize() -= {this, &MainWindow::LayoutForScreen};
    mResizeSubscribed = false;
  }
  if (!mSubscribed) return;
  mSubscribed = false;
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionPropertyChange -= {this, &MainWindow::OnTeamPropertyChange};
    team->actionMoveDirectionChange -= {this, &MainWindow::OnMoveDirectionChange};
    team->actionTaskRefresh -= {this, &MainWindow::OnTaskRefresh};
    team->actionPartnerPropertyChange -= {this, &MainWindow::OnPartnerPropertyChange};
  }
}

void MainWindow::OnCombatRound(const EventArgs* /*e*/) { RefreshLsOp(); }

// A change of level, hit points, mana or dying state leaves every partner in its cell, so the
// cells only redraw their values. A formation change can move partners between cells or change
// their number, which takes the full RefreshPartners.
void MainWindow::OnPartnerPropertyChange(PartnerInfo* /*partner*/, PropertyName name) {
  switch (name) {
    case PropertyName::level:
    case PropertyName::hp:
    case PropertyName::mp:
    case PropertyName::dying:
      for (const auto& cell : mListMainPartnerUI)
        if (MainPartnerUI* ui = cell.get()) ui->RefreshUI();
      break;
    case PropertyName::formation:
      RefreshPartners();
      break;
    default:
      break;
  }
}

// Turning puts another cell in front of the hero, so the action button may need another icon or
// may have to disappear.
void MainWindow::OnMoveDirectionChange(MoveDirection /*old*/, MoveDirection /*now*/) {
  RefreshLsOp();
}

void MainWindow::OnTeamPropertyChange(PropertyName name, std::int32_t /*old*/,
                                      std::int32_t /*value*/) {
  switch (name) {
    case PropertyName::partnerid:
      RefreshPartners();
      break;
    case PropertyName::vp:
    case PropertyName::dreamland_vp:
      RefreshVp();
      break;
    case PropertyName::team_flag:
    case PropertyName::AotoCombat:
      RefreshAoto();
      break;
    default:
      break;
  }
}

// ---- the walking pad --------------------------------------------------------------------------

void MainWindow::ShowButton(MoveDirection dir, bool pressed) {
  const auto i = static_cast<std::size_t>(dir);
  if (i >= mListButton.size()) return;
  if (ButtonWidget* button = mListButton[i].get())
    button->SetState(pressed ? engine::ButtonState::Pressed : engine::ButtonState::Normal, true);
}

// Releases the old button before pressing the new one, so the pad shows one direction at a time.
// An unchanged direction returns early without touching the button; set_isPressMove therefore
// presses it itself when a hold begins.
void MainWindow::set_pressMoveDirection(MoveDirection dir) {
  if (dir == mPressMoveDirection) return;
  ShowButton(mPressMoveDirection, false);
  mPressMoveDirection = dir;
  ShowButton(dir, true);
}

// Converts the pad's centre to screen pixels, the space in which touch positions are given.
// Without a UI camera the world position is returned as it is, and without a centre transform the
// zero vector.
engine::Vector3 MainWindow::WalkCentreOnScreen() const {
  engine::Transform* centre = mTrWalkCenter.get();
  UIManager* ui = UIManager::TryGetInstance();
  engine::Camera* camera = ui ? ui->uiCamera() : nullptr;
  if (!centre) return engine::Vector3();
  return camera ? camera->WorldToScreenPoint(centre->position()) : centre->position();
}

// Starting the joystick fixes the centre once, and OnUpdate measures every later finger position
// from that point. Stopping also clears the waiting press, since a leftover time would start a new
// hold on a later frame.
void MainWindow::set_isPressMove(bool value) {
  mbPressMove = value;
  if (!value) {
    mTempTimeMove = 0;
    return;
  }
  mTempMousePosition = WalkCentreOnScreen();
  ShowButton(mPressMoveDirection, true);
}

// The short tap: one direction request, refused with a notice under automatic combat and silently
// during a forced operation. Whose turn it is gets no check here, unlike in OnAttack and OnLsOp.
void MainWindow::OnClickWalk(int dir) {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  if (team->aotoCombat()) {
    GameNotice::ShowNotcie(kNoticeAoto);
    return;
  }
  if (team->isForceOperation()) return;
  // The mask keeps the value within the four directions: 3 stays 3, and 5 becomes 1.
  team->actionDirectionOp(static_cast<MoveDirection>(dir & 3));
}

void MainWindow::OnPressWalk(int dir, bool pressed) {
  if (pressed) {
    mTempTimeMove = engine::Time::realtimeAsDouble();
    set_pressMoveDirection(static_cast<MoveDirection>(dir & 3));
    return;
  }
  // Clears all four flags, whichever button reported the release, so the next drag can start from
  // any of them.
  for (std::size_t i = 0; i < mDragging.size(); ++i) mDragging[i] = false;
  set_isPressMove(false);
}

// Dragging starts the joystick at once, without waiting for kHoldTime. The direction is set first
// because set_isPressMove presses the button of the current direction.
void MainWindow::OnDragStartWalk(int dir) {
  set_pressMoveDirection(static_cast<MoveDirection>(dir & 3));
  set_isPressMove(true);
}

// Handles one state per frame, in this order: finger just lifted, joystick running, press waiting,
// finger down with nothing pending. Each returns, so a press that becomes a hold here asks for its
// first step on the next frame.
void MainWindow::OnUpdate() {
  TeamManager* team = TeamManager::Instance();
  // mPointerWasDown is not updated during a forced operation, so a finger lifted meanwhile still
  // counts as released on the first frame after it.
  if (!team || team->isForceOperation()) return;
  engine::PointerTouch* touch = engine::PointerInput::GetTouch(0);
  const bool down = touch && touch->isDown;
  const bool released = mPointerWasDown && !down;
  mPointerWasDown = down;
  // Comes before the joystick branch so that walking stops on the frame the finger lifts, even if
  // no button reports the release, as when the finger has left the pad.
  if (released) {
    mbPressMove = false;
    mTempTimeMove = 0;
    ShowButton(mPressMoveDirection, false);
    return;
  }
  if (mbPressMove) {
    if (!down) return;
    // The angle runs from -pi to pi around the fixed centre, and the quadrants meet on the axes. A
    // finger 30 to the right and 40 up gives about 0.93, which is Forward; 30 to the right and 40
    // down gives about -0.93, which stays Right. Exactly 0 is Right too, and exactly kHalfPi is
    // Forward.
    const float a =
        std::atan2(touch->pos.y - mTempMousePosition.y, touch->pos.x - mTempMousePosition.x);
    MoveDirection dir = MoveDirection::Right;
    if (a > kHalfPi)
      dir = MoveDirection::Left;
    else if (a > 0)
      dir = MoveDirection::Forward;
    else if (a < -kHalfPi)
      dir = MoveDirection::Backward;
    set_pressMoveDirection(dir);
    team->actionDirectionOp(dir);
    return;
  }
  if (mTempTimeMove > 0) {
    // The frame that reaches the mark counts (frame steps add up a little short of it).
    if (engine::Time::realtimeAsDouble() - mTempTimeMove >= kHoldTime - 1e-4) set_isPressMove(true);
    return;
  }
  if (!down) return;
  // Reached when a finger is down with no press recorded, for example after sliding onto the pad
  // from elsewhere. Only a hit on the button's own object counts, and the hold clock then starts
  // as in OnPressWalk.
  engine::GameObject* hit = engine::PointerInput::Raycast(touch->pos);
  for (std::size_t i = 0; hit && i < mListButton.size() && i < 4; ++i) {
    ButtonWidget* button = mListButton[i].get();
    if (!button || button->gameObject() != hit) continue;
    set_pressMoveDirection(static_cast<MoveDirection>(i));
    mTempTimeMove = engine::Time::realtimeAsDouble();
    return;
  }
}

// ---- buttons ----------------------------------------------------------------------------------

void MainWindow::OnAttack() {
  TeamManager* team = TeamManager::Instance();
  if (!Player::Instance() || !team) return;
  if (team->aotoCombat()) {
    Click();
    GameNotice::ShowNotcie(kNoticeAoto);
    return;
  }
  if (PlayerMayAct()) {
    // The click sound belongs to taps that start no attack; here the event is fired without it.
    EventGenerator::FireEvent(GeneratorType::Attack);
    return;
  }
  Click();
}

// The checks run from general to specific: forced operation, automatic combat, turn, then the
// object in front. An NPC is talked to; anything else must have a resource row and a live skill
// the team knows, or the tap does nothing.
void MainWindow::OnLsOp() {
  TeamManager* team = TeamManager::Instance();
  Player* hero = Player::Instance();
  if (!hero || !team || team->isForceOperation()) return;
  if (team->aotoCombat()) {
    Click();
    GameNotice::ShowNotcie(kNoticeAoto);
    return;
  }
  if (!PlayerMayAct()) {
    Click();
    GameNotice::ShowNotcie(kNoticeWait);
    return;
  }
  SceneObj* front = hero->GetFrontSceneObj(-1);
  if (!front) return;
  if (auto* npc = dynamic_cast<NPC*>(front)) {
    EventGenerator::FireEvent(GeneratorType::TalkNpc, npc);
    return;
  }
  auto row = front->GetResourcesData();
  std::shared_ptr<LiveSkillInfo> skill = row ? team->GetLiveSkillInfo(row->liveSkill) : nullptr;
  if (!skill) return;
  if (skill->nowValue() < row->liveValue) {
    GameNotice::ShowNotcie(kNoticeLiveValue, {skill->name()});
    return;
  }
  const bool dreamland = team->nowMapType() == MapType::dreamland;
  // The dreamland has a vitality count of its own, and RefreshVp makes the same choice for the
  // bar. The cost may use up the whole rest: with a cost of 5, a vitality of 5 is enough and 4
  // brings the notice.
  const std::int32_t vp = dreamland ? team->dreamland_vp() : team->vp();
  if (vp >= row->costVp)
    EventGenerator::FireEvent(GeneratorType::LiveSkill, front);
  else
    GameNotice::ShowNotcie(kNoticeVp);
}

void MainWindow::OnClickBag() {
  Click();
  if (UIManager* ui = UIManager::TryGetInstance())
    ui->OpenWindowByName("BagWindow", ParamList{BagWndTab::bag}, false);
}

// Only flips the team's switch. The label follows when the team reports AotoCombat or team_flag to
// OnTeamPropertyChange.
void MainWindow::OnClickAoto() {
  Click();
  TeamManager* team = TeamManager::Instance();
  if (team && team->IsAotoCombatMap()) team->set_aotoCombat(!team->aotoCombat());
}

void MainWindow::OnClickNewbie() {
  Click();
  if (UIManager* ui = UIManager::TryGetInstance())
    ui->OpenWindowByName("TaskWindow", std::nullopt, false);
}

void MainWindow::OnClickVpTips() {
  Click();
  ShowVpTips();
}

// Needs the team, the UI manager and the opened tips window, and does nothing if one is missing.
// It is static and uses no member, so other windows can call it.
void MainWindow::ShowVpTips() {
  TeamManager* team = TeamManager::Instance();
  UIManager* ui = UIManager::TryGetInstance();
  TipsWindow* tips = ui && team ? ui->OpenWindow<TipsWindow>() : nullptr;
  if (!tips) return;
  const std::int32_t maxUse = GameParamData::Instance ? GameParamData::Instance->maxUseVp : 0;
  // The base is 5, or 6 with the title, and the technology's number is added: with the title and a
  // technology number of 2 the text shows 8.
  const std::int32_t bonus =
      (team->GetTitleInfo(kVpTitle) ? 6 : 5) + ITechnology::NumById(kVpRateTechnology);
  const LanguageManager& language = LanguageManager::Instance();
  tips->ShowTips(
      language.GetLanguage(kVpTipsTitle),
      language.GetLanguage(kVpTipsText, {std::to_string(team->vp()), std::to_string(team->maxVp()),
                                         std::to_string(team->useVp()), std::to_string(maxUse),
                                         std::to_string(bonus)}));
}

// A tap on the partner already in use opens its equipment page. Another partner is requested from
// the server after the turn, its hit points and the hero's negative buffs are checked; the cells
// are not changed here but when the team reports the new partnerid.
void MainWindow::OnClickPartner(const std::shared_ptr<PartnerInfo>& partner) {
  TeamManager* team = TeamManager::Instance();
  if (!partner || !team) return;
  if (partner->partnerID() == team->partnerID()) {
    if (UIManager* ui = UIManager::TryGetInstance())
      ui->OpenWindowByName("PartnerWindow", ParamList{PartnerTabType::equip, partner}, false);
    return;
  }
  Player* hero = Player::Instance();
  if (!hero) return;
  if (!PlayerMayAct()) {
    GameNotice::ShowNotcie(kNoticeWait);
    return;
  }
  if (partner->hp() < 1) {
    GameNotice::ShowNotcie(kNoticePartnerDown, {partner->simpleName()});
    return;
  }
  if (hero->HasNegativeBuff()) {
    GameNotice::ShowNotcie(kNoticeNegativeBuff);
    return;
  }
  const Message::ChangePartnerReq req(partner->partnerID());
  // The hold is set under the request's tag before the message goes out, so it is already in place
  // when the answer arrives.
  team->HoldForAnswer(req.GetTag());
  NetworkManager::Instance().SendMsgToServer(req);
}

// ---- refreshes --------------------------------------------------------------------------------

void MainWindow::LayoutForScreen() {
  if (UIManager* ui = UIManager::TryGetInstance())
    if (engine::Camera* camera = ui->uiCamera())
      Layout(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
}

// At 1280 x 720 the half width is 640 and the pad lands at x = -640 - 45 + 104 = -581, with the
// buttons at -60. At 1600 x 720 the ratio is above 2.1, so the pad moves inwards to -800 + 100 +
// 104 = -596 and the buttons to -160. A height of zero or less is refused because it divides.
void MainWindow::Layout(float width, float height) {
  if (height <= 0) return;
  const bool wide = width > 2.1f * height;
  // The interface is kUiHeight units high; its sides lie half its width out.
  const float half = kUiHeight / 2 * width / height;
  if (engine::Transform* pad = mWidgetWalk.get()) {
    engine::Vector3 p = pad->localPosition();
    p.x = -half + (wide ? 100.0f : -45.0f) + kPadHalf;
    pad->SetLocalPosition(p);
  }
  SetX(mTrLsOp.get(), wide ? -160.0f : -60.0f);
  SetX(mTrAttack.get(), wide ? -160.0f : -60.0f);
  // The corner groups follow the screen's sides.
  if (engine::Transform* attack = mTrAttack.get()) SetX(attack->parent(), half);
  if (engine::Transform* aoto = mTrAoto.get()) SetX(aoto->parent(), half);
  if (SpriteWidget* bg = mSprPartnerBg.get())
    if (engine::Transform* group = bg->transform()->parent()) SetX(group->parent(), -half);
}

// Cells beyond the number of partners get a null partner and hide. The bag and the background
// follow the count at 90 units a cell: three partners put the bag at x = 370 and make the
// background 285 wide.
void MainWindow::RefreshPartners() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  const auto& partners = team->GetFormationPartner(true);
  for (std::size_t i = 0; i < mListMainPartnerUI.size(); ++i)
    if (MainPartnerUI* cell = mListMainPartnerUI[i].get())
      cell->SetPartner(i < partners.size() ? partners[i] : nullptr);
  const float n = static_cast<float>(partners.size());
  SetX(mTrBag.get(), n * 90 + 100);
  if (SpriteWidget* bg = mSprPartnerBg.get()) bg->SetWidth(static_cast<int>(n * 90 + 15));
  RefreshVp();
}

void MainWindow::RefreshVp() {
  TeamManager* team = TeamManager::Instance();
  engine::ProgressBar* bar = mSliVp.get();
  if (!team || !bar) return;
  std::int32_t vp = team->vp(), max = team->maxVp();
  if (team->nowMapType() == MapType::dreamland) {
    vp = team->dreamland_vp();
    // Without the parameter table the maximum is 0, which shows an empty bar instead of dividing
    // by zero.
    max = GameParamData::Instance ? GameParamData::Instance->dreamlandVp : 0;
  }
  bar->SetValue(max > 0 ? static_cast<float>(vp) / static_cast<float>(max) : 0.0f);
}

void MainWindow::RefreshAoto() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  const bool allowed = team->IsAotoCombatMap();
  Show(mTrAoto.get(), allowed);
  if (LabelWidget* label = mLabAotoName.get())
    label->SetText(
        LanguageManager::Instance().GetLanguage(team->aotoCombat() ? kAotoOn : kAotoOff));
}

// Picks the action button's icon from what stands in front of the hero: a talk icon for an NPC
// that is not hostile, the skill's icon for a resource with a known live skill, and otherwise a
// hidden button.
void MainWindow::RefreshLsOp() {
  TeamManager* team = TeamManager::Instance();
  Player* hero = Player::Instance();
  engine::Transform* op = mTrLsOp.get();
  if (!op) return;
  if (!hero || !team || team->nowMapType() == MapType::glorywar) {
    Show(op, false);
    return;
  }
  SceneObj* front = hero->GetFrontSceneObj(-1);
  if (!front) {
    Show(op, false);
    return;
  }
  // A player in front leaves the button and the vitality bar as they were.
  if (front->sceneObjType == SceneObjType::Player) return;
  engine::Transform* vpBar = mSliVp.get() ? mSliVp->transform() : nullptr;
  if (auto* npc = dynamic_cast<NPC*>(front)) {
    const bool hostile = npc->targetCamp == AttackTargetCamp::enemy;
    Show(op, !hostile);
    if (!hostile) {
      if (SpriteWidget* icon = mSprLsOp.get()) icon->SetSpriteName("duihua");
      // Talking costs no vitality, so the bar is hidden here and comes back with a live skill
      // target below. The branches that hide the button leave the bar alone.
      Show(vpBar, false);
    }
    return;
  }
  auto row = front->GetResourcesData();
  auto skill = row && row->liveSkill > 0 ? team->GetLiveSkillInfo(row->liveSkill) : nullptr;
  if (!skill) {
    Show(op, false);
    return;
  }
  Show(op, true);
  if (SpriteWidget* icon = mSprLsOp.get()) icon->SetSpriteName(skill->liveSkillData().icon);
  Show(vpBar, true);
}

// In the dreamland no list is read, so the task stays null: both labels are emptied and the
// tracker is hidden, just as when the team has no task.
void MainWindow::RefreshTask() {
  TeamManager* team = TeamManager::Instance();
  engine::Transform* tracker = mTrNewbieTask.get();
  if (!team) return;
  std::shared_ptr<TaskInfo> task;
  if (team->nowMapType() != MapType::dreamland)
    for (TaskType type : {TaskType::normal, TaskType::branch, TaskType::daily}) {
      auto tasks = team->GetTaskInfos(type);
      if (!tasks.empty()) {
        task = tasks.front();
        break;
      }
    }
  if (LabelWidget* label = mLabTaskName.get()) label->SetText(task ? task->name() : "");
  if (LabelWidget* label = mLabTaskCondition.get())
    label->SetText(task ? task->conditionDesStr() : "");
  Show(tracker, task != nullptr);
}

}  // namespace varnos
