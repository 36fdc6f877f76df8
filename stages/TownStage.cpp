/*
 * Turns the game's announcements into notices, windows and changes of the tile map while a map is
 * running. OnInitScene subscribes the handlers to the event bus and to the managers' callback
 * lists; each callback subscription leaves its removal in mDetach. Detach runs those removals
 * before a new subscription, on a scene reset and on destruction. OnRunStart opens the windows due
 * on arrival, and OnRunUpdate drives the damage texts and the input listener. Handlers look up the
 * team manager when they need it, so they hold no pointer across a reconnection.
 */
#include "stages/TownStage.h"

#include <any>
#include <string>

#include "actors/HurtTextCtrl.h"
#include "actors/Player.h"
#include "combat/MainWindow.h"
#include "core/IRootServices.h"
#include "core/MainGame.h"
#include "core/events/EventArgs.h"
#include "core/text/LanguageManager.h"
#include "data/GameDataManager.h"
#include "data/HandbookManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameEventInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemInfo.h"
#include "data/team/ItemQualityType.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "data/team/TitleInfo.h"
#include "features/items/BagManager.h"
#include "features/items/FormulaSuccessWindow.h"
#include "features/items/QuickUseWindow.h"
#include "net/messages/LiveSkillAck.h"
#include "net/messages/PlayGameAck.h"
#include "net/messages/TalkBurstAck.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Log.h"
#include "stages/NpcGames.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/IGuideManager.h"
#include "ui/window/UIManager.h"
#include "world/manager/MapMessages.h"
#include "world/objects/SceneObj.h"
#include "world/views/TownInputListener.h"

namespace varnos {

namespace {

constexpr const char* kChallengeWindow = "ChallengeWindow";
constexpr const char* kHangUpAwardWindow = "HangUpAwardWindow";
constexpr const char* kSignWindow = "SignWindow";
constexpr const char* kOperationGuidanceWindow = "OperationGuidanceWindow";

// Attaches a handler to a callback list and keeps its removal.
template <class A, class F>
void Attach(std::vector<std::function<void()>>& detach, A& action, F&& handler) {
  // The removal keeps a reference to the callback list, so this overload suits only a list that
  // still exists when Detach runs.
  engine::DelegateToken token = action.Add(std::forward<F>(handler));
  detach.push_back([&action, token] { action.Remove(token); });
}

// The same for a callback list of a per-connection manager, which a reconnection may end
// before the stage detaches: the removal is skipped once the manager is gone.
template <class Owner, class Base, class A, class F>
void Attach(std::vector<std::function<void()>>& detach, const std::shared_ptr<Owner>& owner,
            A Base::*action, F&& handler) {
  // Without an owner nothing is subscribed and no removal is stored, so a null from Manager can be
  // passed straight in.
  if (!owner) return;
  engine::DelegateToken token = ((*owner).*action).Add(std::forward<F>(handler));
  // Only a weak pointer goes into mDetach: a shared one would keep the manager of an ended
  // connection alive until the stage detached.
  detach.push_back([weak = std::weak_ptr<Owner>(owner), action, token] {
    if (std::shared_ptr<Owner> alive = weak.lock()) ((*alive).*action).Remove(token);
  });
}

template <class T>
std::shared_ptr<T> Manager() {
  GameDataManager* data = GameDataManager::Instance();
  return data ? data->GetData<T>() : nullptr;
}

void OpenHangUpAward(TeamManager& team) {
  // The message is used up here: its time and list are copied into the parameters before the
  // reset, so a second call, from OnRunStart or OnHangUpGet, opens nothing until another message
  // is stored.
  if (!team.msgHangUp) return;
  UIManager::ParamList params{std::any(team.msgHangUp->time), std::any(team.msgHangUp->list)};
  team.msgHangUp.reset();
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName(kHangUpAwardWindow, params, false);
}

// The acknowledgement a bus record carries; nullptr (logged) for another kind of record.
template <class Ack>
const Ack* AckOf(const EventArgs* record, const char* handler) {
  // A dynamic_cast of a null record gives null, so a missing record, a record of another type and
  // a record with a null acknowledgement all end in the logged path.
  auto* args = dynamic_cast<const EventArgs1<const Ack*>*>(record);
  if (args && args->param1) return args->param1;
  engine::Log::Error(std::string(handler) + ": not its acknowledgement");
  return nullptr;
}

template <class W>
void OpenWith(UIManager::ParamList params) {
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindowByParamList<W>(std::move(params));
}

}  // namespace

// Counts as not reconnecting when there is no MainGame.
bool TownStage::Reconnecting() {
  MainGame* root = MainGame::Instance();
  return root && root->isReconnect;
}

void TownStage::OnDestroy() {
  // The callbacks capture a bare this, so they have to be removed before the stage goes away. The
  // listener is then told to end before it is released, and the base comes last.
  Detach();
  if (mTownInputListener) mTownInputListener->OnDestroy();
  mTownInputListener.reset();
  PlayerStage::OnDestroy();
}

void TownStage::OnInitScene(std::function<void()> completion) {
  PlayerStage::OnInitScene(std::move(completion));
  // Built after the base has initialised, from the player() of that moment; a later scene
  // initialisation replaces it.
  mTownInputListener = std::make_unique<TownInputListener>(player());
  // These three go through RegisterEvent and leave nothing in mDetach, so Detach does not touch
  // them.
  RegisterEvent(GeneratorType::TalkBurst, {this, &TownStage::OnTalkBurst});
  RegisterEvent(GeneratorType::PlayGame, {this, &TownStage::OnPlayGame});
  RegisterEvent(GeneratorType::HangUpGet, {this, &TownStage::OnHangUpGet});
  // Drops the subscriptions of an earlier initialisation; without this a second run would make
  // each handler fire twice per change.
  Detach();
  std::shared_ptr<TeamManager> team = Manager<TeamManager>();
  Attach(mDetach, team, &TeamManager::actionPropertyChange,
         [this](PropertyName n, std::int32_t o, std::int32_t v) { OnTeamPropertyChange(n, o, v); });
  Attach(mDetach, team, &TeamManager::actionEventInfoFinish,
         [this](GameEventInfo* e) { OnEventInfoFinish(e); });
  Attach(mDetach, team, &TeamManager::actionOpenCombinInfo,
         [this](CombinInfo* r) { OnOpenCombinInfo(r); });
  Attach(mDetach, team, &TeamManager::actionCombinAttributeChange,
         [this](CombinInfo* r, CombinAttribute a) { OnCombinAttributeChange(r, a); });
  Attach(mDetach, team, &TeamManager::actionMasterPartnerAttributeChange,
         [this](PropertyType p, std::int32_t o, std::int32_t v) {
           OnMasterPartnerAttributeChange(p, o, v);
         });
  Attach(mDetach, team, &TeamManager::actionTitleGet, [this](TitleInfo* t) { OnTitleGet(t); });
  Attach(mDetach, Manager<HandbookManager>(), &HandbookManager::actionHandbookOpen,
         [this](HandbookInfo* entry) { OnHandBookOpen(entry); });
  Attach(mDetach, Manager<BagManager>(), &BagManager::actionItemChange,
         [this](const std::shared_ptr<ItemInfo>& item, std::int32_t n) { OnItemChange(item, n); });
  // Takes the overload without an owner, so the list is held by reference until Detach.
  Attach(mDetach, MapMessages::Instance().actionLiveSkillAck,
         [this](Message::LiveSkillAck& ack) { OnLiveSkillAck(ack); });
}

void TownStage::Detach() {
  // Clearing the list afterwards makes a repeated call harmless, as when OnDestroy follows
  // OnResetScene.
  for (auto& remove : mDetach) remove();
  mDetach.clear();
}

void TownStage::OnRunStart() {
  PlayerStage::OnRunStart();
  // Runs on entry and after a reconnection: presses made before belong to the windows of then.
  if (mTownInputListener) mTownInputListener->ForgetPresses();
  UIManager* ui = UIManager::Instance();
  if (ui) ui->OpenWindow<MainWindow>();
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // The challenge flag is cleared before the map row is looked up, so one request is answered at
  // most once, even on a map whose row lists no challenges.
  if (team->nowMapType() == MapType::town && team->isChallenge) {
    team->isChallenge = false;
    LoaderManager* loader = LoaderManager::Instance();
    auto row = loader && team->nowSceneName
                   ? loader->GetStringConfigData<MapData>(*team->nowSceneName)
                   : nullptr;
    if (row && !row->challengeIds.empty() && ui)
      ui->OpenWindowByName(kChallengeWindow, std::nullopt, false);
  }
  IGuideManager* guide = IGuideManager::Instance();
  // The tests run left to right, so ShowOperationGuidance is asked only when townNumber is below
  // 1. The sign window further down needs it above 0, so the two conditions do not overlap.
  if (team->townNumber() < 1 && guide && guide->ShowOperationGuidance() && ui)
    ui->OpenWindowByName(kOperationGuidanceWindow, std::nullopt, false);
  // When OnCheckTeamOver returns true, the award, the sign window and the death check are all
  // skipped. Otherwise a waiting hang-up award goes before the sign window, and only one of the
  // two opens.
  if (!team->OnCheckTeamOver()) {
    if (team->msgHangUp) {
      OpenHangUpAward(*team);
    } else if (!team->signAward() && team->townNumber() > 0 && ui) {
      ui->OpenWindowByName(kSignWindow, std::nullopt, false);
    }
    // The hero may already be dead on arrival or after a reconnection, so the death is handled
    // here rather than waiting for a new blow.
    if (Player* hero = player(); hero && hero->isDie()) hero->OnDeath();
  }
  if (guide) guide->ReSetGuide();
  // Lifted last, after the arrival windows have been requested.
  GameNotice::set_stopNotice(false);
}

void TownStage::OnRunUpdate() {
  PlayerStage::OnRunUpdate();
  HurtTextCtrl::OnUpdate();
  if (mTownInputListener) mTownInputListener->Update();
}

bool TownStage::OnResetScene() {
  // Handlers go first, so that no callback reaches the stage while the base resets the scene.
  Detach();
  PlayerStage::OnResetScene();
  if (mTownInputListener) mTownInputListener->OnDestroy();
  mTownInputListener.reset();
  return true;
}

// ---- reactions ------------------------------------------------------------------------------

void TownStage::OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) {
  // Only gains are announced: money going from 100 to 150 shows 50, while 150 to 100 shows
  // nothing.
  if (Reconnecting() || old >= value) return;
  ItemQualityType quality = ItemQualityType::None;
  switch (name) {
    case PropertyName::money:
      quality = ItemQualityType::Orange;
      break;
    case PropertyName::gold:
    case PropertyName::durable_pool:
    case PropertyName::rune_point:
      quality = ItemQualityType::Green;
      break;
    default:
      return;
  }
  GameNotice::ShowAchieve(GameUtils::GetPropertyIcon(name), GameUtils::GetPropertyName(name),
                          value - old, quality);
}

void TownStage::OnMasterPartnerAttributeChange(PropertyType property, std::int32_t old,
                                               std::int32_t value) {
  LoaderManager* loader = LoaderManager::Instance();
  // The row is keyed by the enumerator's name as text; a property without a row gives no notice.
  auto row =
      loader ? loader->GetStringConfigData<PropertyNameData>(engine::EnumName(property)) : nullptr;
  if (!row) return;
  // A perRate of 0 or less counts as 1, which keeps the divisions valid. With a perRate of 10, a
  // change from 125 to 138 becomes 12 to 13 and shows +1, while 125 to 129 stays at 12.
  const std::int32_t rate = std::max(1, row->perRate);
  const std::int32_t from = old / rate;
  const std::int32_t to = value / rate;
  // A change below one step of the shown unit shows nothing.
  if (from == to) return;
  const bool up = to > from;
  std::string text = LanguageManager::Instance().GetLanguage(row->nameLid);
  text += up ? "   [00ff00]+" : "   [ff0000]-";
  // The sign is already in the text, so the difference is taken in the order that makes it
  // positive.
  text += std::to_string(up ? to - from : from - to);
  text += row->isRateProperty >= 1 ? "%[-]" : "[-]";
  GameNotice::ShowAttributeNotice(std::move(text), up ? kGrowSound : "");
}

void TownStage::OnItemChange(const std::shared_ptr<ItemInfo>& item, std::int32_t addcount) {
  // Only additions to the bag itself count; a drop in number or an item held in another place is
  // ignored.
  if (Reconnecting() || !item || addcount < 1 || item->bagPlace() != BagPlace::bag) return;
  GameNotice::ShowAchieve(item->icon(), item->name(), addcount,
                          static_cast<ItemQualityType>(item->quality()));
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  auto equip = std::dynamic_pointer_cast<EquipItemInfo>(item);
  // An item that is not equipment is offered for quick use only for these three sub-types, and
  // then for the current partner.
  if (!equip) {
    const ItemSubType type = item->itemSubType();
    if (type == ItemSubType::Drawing || type == ItemSubType::MaDao || type == ItemSubType::MpPool)
      OpenWith<QuickUseWindow>({std::any(item), std::any(team->nowPartner())});
    return;
  }
  const auto weapon = static_cast<std::int32_t>(equip->weaponType());
  // The first partner in formation order who can use the piece gets the offer, and the return
  // after it keeps this to one window per item.
  for (const std::shared_ptr<PartnerInfo>& partner : team->GetFormationPartner(true)) {
    if (!partner) continue;
    const std::int32_t worn = partner->weaponType();
    // Weapon types are compared only when both sides have one; None on either side fits anything.
    if (worn != static_cast<std::int32_t>(WeaponType::None) &&
        weapon != static_cast<std::int32_t>(WeaponType::None) && worn != weapon)
      continue;
    auto current = partner->GetEquip(equip->itemSubType());
    // An empty slot accepts the piece; a filled one only if the new combatValue is strictly
    // higher, so 100 against 100 is passed over.
    if (current && current->combatValue >= equip->combatValue) continue;
    OpenWith<QuickUseWindow>({std::any(item), std::any(partner)});
    return;
  }
}

void TownStage::OnCombinAttributeChange(CombinInfo* recipe, CombinAttribute attribute) {
  if (Reconnecting() || !recipe) return;
  std::int32_t notice = 0;
  std::int32_t level = 0;
  if (attribute == CombinAttribute::make_level) {
    notice = kMakeLevelNotice;
    level = recipe->makeLevel;
  } else if (attribute == CombinAttribute::use_level) {
    notice = kUseLevelNotice;
    level = recipe->useLevel;
  } else {
    return;
  }
  // A recipe may have no item, in which case the notice gets an empty name with the level.
  const std::shared_ptr<ItemInfo>& made = recipe->itemInfo();
  GameNotice::ShowNotcie(notice, {made ? made->name() : std::string(), std::to_string(level)});
}

void TownStage::OnOpenCombinInfo(CombinInfo* recipe) {
  TeamManager* team = TeamManager::Instance();
  if (!recipe || !team) return;
  // The callback gives a bare pointer, but the window is passed shared ownership. The team's own
  // entry supplies it, once it is confirmed to be the same object and not merely one with the same
  // configID.
  std::shared_ptr<CombinInfo> held = team->GetCombinInfo(recipe->configID());
  if (held.get() != recipe) {
    engine::Log::Error("TownStage: the granted recipe " + std::to_string(recipe->configID()) +
                       " is not the team's; no window");
    return;
  }
  OpenWith<FormulaSuccessWindow>({std::any(held)});
}

void TownStage::OnEventInfoFinish(GameEventInfo* event) {
  if (Reconnecting() || !event || !event->isStory()) return;
  GameNotice::ShowGameVoiceover(nullptr);
}

void TownStage::OnTitleGet(TitleInfo* title) {
  if (title) GameNotice::ShowPopShowWnd(PopShowType::title, title->titleID());
}

void TownStage::OnHandBookOpen(HandbookInfo* entry) {
  if (entry) GameNotice::ShowPopShowWnd(PopShowType::handBook, entry->configID());
}

// The record is not read: what to show is already in the team's msgHangUp, and without one nothing
// opens.
void TownStage::OnHangUpGet(const EventArgs*) {
  if (TeamManager* team = TeamManager::Instance()) OpenHangUpAward(*team);
}

void TownStage::OnTalkBurst(const EventArgs* record) {
  // Unwrapped before the map is tested, so a wrong record is logged even when there is no map.
  const auto* ack = AckOf<Message::TalkBurstAck>(record, "OnTalkBurst");
  if (TileMapManager* map = tileMapMng(); ack && map) NpcGames::OnTalkBurst(*map, *ack);
}

void TownStage::OnPlayGame(const EventArgs* record) {
  const auto* ack = AckOf<Message::PlayGameAck>(record, "OnPlayGame");
  if (TileMapManager* map = tileMapMng(); ack && map) NpcGames::OnPlayGame(*map, player(), *ack);
}

void TownStage::OnLiveSkillAck(Message::LiveSkillAck& ack) {
  TileMapManager* map = tileMapMng();
  if (!map) {
    engine::Log::Error("OnLiveSkillAck error!!");
    return;
  }
  TeamManager* team = TeamManager::Instance();
  // The player's input was held for this answer: it is given back on every path, else the
  // player could not act until a reconnection.
  struct EndForced {
    // The destructor releases the input on each return below, so new early exits added after this
    // point need no release of their own.
    TeamManager* team;
    ~EndForced() {
      if (team) team->set_isForceOperation(false);
    }
  } end{team};

  SceneObj* obj = map->GetSceneObj(ack.hashid);
  if (!obj) return;
  std::shared_ptr<const ResourcesData> row = obj->GetResourcesData();
  if (!row) return;
  // The cell is read before the removal below, after which obj must not be relied on. The row is
  // held by a shared pointer and stays readable.
  const int x = obj->xPos();
  const int y = obj->yPos();
  // Happens before the result is looked at, so an object with a needTime is removed after a failed
  // skill too.
  if (row->needTime != 0) map->OnRemoveByLiveSkill(obj);
  if (ack.result == 0) {
    GameNotice::ShowNotcie(kLiveSkillFailedNotice);
    return;
  }
  // A mob is created only if the lookup with 3 finds nothing on the cell.
  if (ack.createmobid > 0 && !map->GetRealSceneObj(3, x, y)) map->CreateMob(x, y, ack.createmobid);
  if (row->liveSkillResources <= 0) return;
  // The row holds the sprite number plus one, so that 0 can mean none: 5 gives sprite 4.
  const std::int32_t sprite = row->liveSkillResources - 1;
  switch (row->liveSkillResourcesType) {
    case 1:
      // Type 1 replaces: what the lookup with 1 finds is removed before the water is created on
      // the same cell.
      if (SceneObj* floor = map->GetRealSceneObj(1, x, y))
        map->RemoveSceneObjByData(floor, true, true);
      map->CreateSceneObj(SceneObjType::Water, x, y, 1, sprite, MoveDirection::Backward, 0);
      break;
    case 2:
      // Type 2 only adds: a cell that already has something at 2 is left as it is.
      if (!map->GetSceneObj(2, x, y))
        map->CreateSceneObj(SceneObjType::Surface, x, y, 2, sprite, MoveDirection::Backward, 0);
      break;
    default:
      break;
  }
}

}  // namespace varnos
