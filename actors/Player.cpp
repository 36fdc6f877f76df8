/*
 * Ties the lead partner's record to a map actor and keeps its look, buffs and server reports in
 * step with that record. CreatePlayer publishes the instance and then runs OnInit, which replays
 * the record's buffs, dresses the actor and subscribes to team and equipment events. A change of
 * lead partner runs OnDestroy and CreatePlayer again on the same object, so state acquired in
 * OnInit has to be released or guarded against a second run. The equipment handlers compare the
 * event's record with actorInfo and ignore other partners.
 */
#include "actors/Player.h"

#include <string>

#include "abilities/BuffImpact.h"
#include "actors/Mob.h"
#include "combat/CombatUtils.h"
#include "core/LayerManager.h"
#include "core/MainGame.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/events/EventArgs.h"
#include "core/events/GeneratorType.h"
#include "core/pools/PoolCtrl.h"
#include "data/team/CombinInfo.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemQualityType.h"
#include "data/team/ItemSubType.h"
#include "data/team/TeamManager.h"
#include "features/items/EquipSuitInfo.h"
#include "net/messages/AttackHurtReq.h"
#include "net/messages/ParterDieReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioLayer.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/Indicator.h"
#include "render/canvas/SpriteCanvas.h"
#include "ui/head/UIName.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"
#include "world/grid/FindPath.h"
#include "world/manager/MapTileAreaType.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/views/FollowCamera.h"

namespace varnos {

SCENE_OBJ_KIND(Player, Player);

namespace {

// Type 0 reports a hurt with the ledger's hit points (OnHurtSettled); type 1 reports an attack
// with the actor's own hp() (OnAttack).
void SendAttackHurt(std::int32_t type, std::int32_t hp) {
  Message::AttackHurtReq req;
  req.type = type;
  req.hp = hp;
  NetworkManager::Instance().SendMsgToServer(req);
}

}  // namespace

namespace {
// The tap marker ends under the hero's feet.
const bool kIndicatorHero = [] {
  // A function is stored instead of a pointer, so the hero is looked up at each call and a
  // replaced one is not held on to.
  Indicator::heroSource = []() -> ICanvasSceneObj* { return Player::Instance(); };
  return true;
}();
}  // namespace

// Both an absent slot and an empty reference give nullptr, so callers have to test the result.
Player* Player::Instance() {
  auto* held = instance_.find();
  return held ? held->get() : nullptr;
}

// The cast gives nullptr when there is no record or it is not a partner's; the handlers below rely
// on that test.
std::shared_ptr<PartnerInfo> Player::partnerInfo() const {
  return std::dynamic_pointer_cast<PartnerInfo>(actorInfo);
}

// The instance and record are set first, so that code reached from CreateActor and OnInit can
// already use them. SetLifeTarget copies the actor's cell into the ledger. A null record is
// accepted: hit points are then left as they were.
void Player::CreatePlayer(std::shared_ptr<PartnerInfo> info) {
  instance_ = engine::Ref<Player>(this);
  actorInfo = info;
  tallyBook.SetLifeTarget(this);
  if (info) set_hp(info->hp());
  targetCamp = AttackTargetCamp::partner;
  CreateActor();
  OnInit();
}

void Player::OnInit() {
  if (std::shared_ptr<PartnerInfo> partner = partnerInfo()) {
    // A copy: the records stay in the partner's list, which adding does not change.
    std::vector<std::shared_ptr<BuffInfo>> records = partner->buffList();
    // A buff that can't be added is logged and the loop goes on, so one bad record does not stop
    // the initialisation.
    for (const auto& record : records)
      if (!AddBuff(record, nullptr, nullptr))
        Debuger::LogError("Player AddBuff error !! = " + std::to_string(record->buffID()));
  }
  Actor::OnInit();
  mMinIcon = ShowMinMapIcon("renwu");
  if (ActorCanvas* model = actorCanvas.get()) model->SetLayer(LayerManager::playerLayer());
  if (UIName* head = uiName()) {
    head->ShowCombat(true);
    head->SetUINameTarget(UINameTarget::green);
    RefreshName();
    head->UpdateLevel(actorInfo ? actorInfo->level() : 0);
  }
  RefreshWeapon();
  // The flag keeps a repeated OnInit from adding the handler twice, which would handle each team
  // change twice.
  if (TeamManager* team = TeamManager::Instance(); team && !mTeamSubscribed) {
    team->actionPropertyChange += {this, &Player::OnTeamPropertyChange};
    mTeamSubscribed = true;
  }
  RegisterEvent(GeneratorType::EquipUpdate, {this, &Player::OnEquipChange});
  RegisterEvent(GeneratorType::EquipBreak, {this, &Player::OnEquipEquipBreak});
  RegisterEvent(GeneratorType::EquipSuitUpdate, {this, &Player::OnEquipSuitUpdate});
}

void Player::OnDestroy() {
  if (mTeamSubscribed) {
    if (TeamManager* team = TeamManager::Instance())
      team->actionPropertyChange -= {this, &Player::OnTeamPropertyChange};
    mTeamSubscribed = false;
  }
  set_isMoving(false);
  Actor::OnDestroy();
  if (SpriteCanvas* icon = mMinIcon.get()) PoolCtrl::Revert(icon->gameObject());
  // The icon now belongs to the pool and may be handed out again; clearing the reference keeps
  // Update from moving it.
  mMinIcon = nullptr;
  // The slot is emptied just when it still names this object, so a hero that has already taken it
  // over stays registered.
  if (Instance() == this) instance_ = engine::Ref<Player>();
}

void Player::RefreshName() {
  UIName* head = uiName();
  std::shared_ptr<PartnerInfo> partner = partnerInfo();
  if (!head || !partner) return;
  TeamManager* team = TeamManager::Instance();
  // Title id 0 means none is worn. With the title "Scout" and the short name "Lin" the head shows
  // "(Scout)Lin", otherwise "Lin".
  if (team && team->titleID() != 0)
    head->SetName("(" + team->titleName() + ")" + partner->simpleName());
  else
    head->SetName(partner->simpleName());
}

void Player::RefreshWeapon() {
  if (std::shared_ptr<PartnerInfo> partner = partnerInfo()) AddWeapon(partner->GetWeaponPath());
}

void Player::OnTeamPropertyChange(PropertyName name, std::int32_t /*old*/, std::int32_t /*value*/) {
  MainGame* game = MainGame::Instance();
  // Changes that arrive during a reconnect are dropped here: neither the name nor the model is
  // refreshed for them.
  if (game && game->isReconnect) return;
  if (name == PropertyName::title) {
    RefreshName();
  } else if (name == PropertyName::partnerid) {
    TeamManager* team = TeamManager::Instance();
    std::shared_ptr<PartnerInfo> partner = partnerInfo();
    // The ids are compared so that a notice repeating the current lead partner does not tear down
    // and rebuild the actor.
    if (team && (!partner || team->partnerID() != partner->partnerID())) UpdateModel();
  }
}

void Player::UpdateModel() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // The coordinate subscribers are copied before OnDestroy and put back before CreatePlayer, so
  // those following the hero stay connected whatever the teardown does to the list.
  CoordinateChange followers = actionCoordinateChange();
  OnDestroy();
  actionCoordinateChange() = followers;
  CreatePlayer(team->nowPartner());
  FollowCamera* camera = FollowCamera::Instance();
  // CreatePlayer ran CreateActor again, so the camera is pointed at the transform of the canvas
  // now in use.
  if (camera && canvas) camera->target = canvas->transform();
}

// The slot type in the event is not looked at: any equipment change of this partner reloads the
// weapon.
void Player::OnEquipChange(const EventArgs* e) {
  auto* args = dynamic_cast<const EventArgs2<PartnerInfo*, ItemSubType>*>(e);
  if (args && args->param1 && args->param1 == actorInfo.get()) RefreshWeapon();
}

void Player::OnEquipEquipBreak(const EventArgs* e) {
  auto* args = dynamic_cast<const EventArgs2<PartnerInfo*, EquipItemInfo*>*>(e);
  if (!args || !args->param1 || args->param1 != actorInfo.get() || !args->param2) return;
  if (args->param2->itemSubType() == ItemSubType::Weapon) RefreshWeapon();
}

// The flag in param3 is true when the suit's ability is to be added and false when it is to be
// removed. A suit without an ability changes nothing here.
void Player::OnEquipSuitUpdate(const EventArgs* e) {
  auto* args = dynamic_cast<const EventArgs3<ActorInfo*, EquipSuitInfo*, bool>*>(e);
  if (!args || !args->param1 || args->param1 != actorInfo.get() || !args->param2) return;
  const std::shared_ptr<AbilityInfo>& ability = args->param2->abilityInfo();
  if (!ability) return;
  if (args->param3)
    AddImpact(ability);
  else
    RemoveImpact(ability.get());
}

void Player::OnPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) {
  Actor::OnPropertyChange(name, old, value);
  std::shared_ptr<PartnerInfo> partner = partnerInfo();
  if (name == PropertyName::dying) {
    // The team-over check needs the partner to be dead, but the buffs are removed on every change
    // of the dying property.
    if (partner && partner->isDie())
      if (TeamManager* team = TeamManager::Instance()) team->OnCheckTeamOver();
    RemoveAllBuff();
  } else if (name == PropertyName::exp) {
    // Just gains are announced, as the difference: 100 to 130 shows 30, while 130 to 10 shows
    // nothing.
    if (value > old)
      GameNotice::ShowAchieve(GameUtils::GetPropertyIcon(PropertyName::exp),
                              GameUtils::GetPropertyName(PropertyName::exp), value - old,
                              ItemQualityType::Green);
  } else if (name == PropertyName::level) {
    // A level change refills the real and the planned hit points together, so that planning does
    // not go on from the old value. A dead hero is not revived by it, though the effect and sound
    // still play.
    if (!isDie()) {
      set_hp(maxHp());
      tallyBook.set_curHp(maxHp());
    }
    ShowEffect(ActorPlace::bottom, "levelup", false);
    PlaySoundOnce("levelup");
  }
}

void Player::OnHurtSettled(Actor* /*attacker*/) { SendAttackHurt(0, tallyBook.curHp()); }

void Player::OnAttack(Actor* target) {
  std::shared_ptr<PartnerInfo> partner = partnerInfo();
  IEquipSuitCtrl* equipment = partner ? partner->equipSuitCtrl() : nullptr;
  // A missing partner record or suit controller counts as having no working weapon and gives the
  // same fixed sound.
  if (!equipment || !equipment->HasWorkingWeapon())
    PlaySoundOnce("roubo");
  else if (actorInfo)
    PlaySoundOnce(actorInfo->attackSound());
  // An attack without a target still makes its sound but sends no report.
  if (target) SendAttackHurt(1, hp());
}

// Without a team or a matching entry the failure is logged and nullptr returned, so callers have
// to check.
std::shared_ptr<CombinInfo> Player::GetCombinInfo(std::int32_t combinID) {
  TeamManager* team = TeamManager::Instance();
  std::shared_ptr<CombinInfo> combin = team ? team->GetCombinInfo(combinID) : nullptr;
  if (!combin)
    Debuger::LogError("BagItemData id = " + std::to_string(combinID) +
                      " matid = " + std::to_string(combinID) + " can not find!!");
  return combin;
}

void Player::OnDeath() {
  if (actorInfo && !actorInfo->dieSound().empty()) PlaySoundOnce(actorInfo->dieSound());
  if (TileMapManager* map = TileMapManager::current()) map->OnActorDie(this);
  RemoveAllBuff();
  std::shared_ptr<PartnerInfo> partner = partnerInfo();
  Message::ParterDieReq req;
  // The server gets the record's own id, or 0 without a record; the scene event below carries the
  // partner row id instead. The two are not interchangeable.
  req.id = actorInfo ? actorInfo->id : 0;
  NetworkManager::Instance().SendMsgToServer(req);
  if (SceneDataManager* scene = SceneDataManager::Instance())
    scene->OnUpdateEvent(MapTileAreaType::playerDie, xPos(), yPos(),
                         partner ? partner->partnerID() : 0);
}

// The team receives the cell just left, while the monster search is centred on the new one.
void Player::TileChange(int x, int y, int lastX, int lastY) {
  if (TeamManager* team = TeamManager::Instance()) team->OnCoordinateChange(lastX, lastY);
  TileMapManager* map = TileMapManager::current();
  if (!map) return;
  for (Actor* actor : map->GetActorByRange(x, y, kCloseDialogRange, AttackTargetCamp::enemy,
                                           AttackTargetCamp::enemy)) {
    auto* mob = dynamic_cast<Mob*>(actor);
    if (!mob || !mob->mobInfo) continue;
    std::int32_t dialog = mob->mobInfo->closeDialogID();
    // The insert runs only for a positive dialog id and succeeds once per monster row. With two
    // monsters of row 7 in range, the first opens the dialog and is woken; the second is skipped.
    // The set outlives a rebuild by UpdateModel, so the dialog is not repeated then.
    if (dialog <= 0 || !mListHashMob.insert(mob->mobInfo->configID()).second) continue;
    if (UIManager* ui = UIManager::Instance())
      ui->OpenWindowByName(
          "DialogWindow",
          UIManager::ParamList{std::any(), std::any(), std::any(dialog), std::any()}, false);
    // Waking does not depend on the window: it happens even when there is no UI manager.
    mob->set_isSleep(false);
  }
}

void Player::MoveDirectionChange(MoveDirection old, MoveDirection now) {
  Actor::MoveDirectionChange(old, now);
  if (TeamManager* team = TeamManager::Instance()) team->OnMoveDirectionChange(old, now);
}

void Player::Update() {
  Actor::Update();
  if (SpriteCanvas* icon = mMinIcon.get()) {
    FollowMinMapIcon(icon);
    engine::Vector3 facing = Utils::ToSpriteDirection(xPos(), yPos(), moveDir());
    // The icon looks along +z with the facing as its up vector, which turns it within the map
    // plane so that its top points where the hero faces.
    icon->transform()->LookAt(icon->transform()->position() + engine::Vector3(0, 0, 1), facing);
  }
}

// Stopping names the current record's sound, so movement has to end before actorInfo is exchanged,
// or the looped sound of the old record would not be the one stopped.
void Player::OnMovingChange(bool moving) {
  if (!actorInfo) return;
  AudioSourceManager* audio = AudioSourceManager::Instance();
  if (!audio) return;
  if (moving)
    audio->PlaySound(actorInfo->moveSound(), true);
  else
    audio->Stop(AudioLayer::Sound, actorInfo->moveSound());
}

// A life-skill object waits for the targeting rules of combat; until then none is found.
SceneObj* Player::FindLiveSkillObject(int x, int y) {
  return CombatUtils::GetLiveSkillObject(x, y);
}

// The path is emptied first, so a failed search leaves no old steps behind. The goal test writes
// the object it accepts into found, and that is returned along with the path.
SceneObj* Player::FindAotoObject(std::vector<XyNode>& path) {
  path.clear();
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map) return nullptr;
  SceneObj* found = nullptr;
  auto isTarget = [&](const XyNode& cell) {
    // An attack target wins over a life-skill object on the same cell.
    found = FindAttackTarget(cell.x, cell.y, true);
    if (!found) found = FindLiveSkillObject(cell.x, cell.y);
    return found != nullptr;
  };
  auto canWalk = [&](const XyNode& cell) {
    SceneObj* surface = map->GetSceneObj(2, cell.x, cell.y);
    // Portal cells count as blocked, so an automatic path does not lead the hero through one.
    if (surface && surface->sceneObjType == SceneObjType::Portal) return false;
    return map->CanWalk(this, cell.x, cell.y);
  };
  // The search starts from the ledger's cell, which can be ahead of the cell shown on the map.
  auto result =
      FindPath::Find(tallyBook.curXpos(), tallyBook.curYpos(), moveDir(), isTarget, canWalk);
  if (!result) return nullptr;
  path = std::move(*result);
  return found;
}

}  // namespace varnos
