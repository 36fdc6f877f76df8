/*
 * Runs an NPC's life on the map: creation, side, task marker, combat turn and death. Creation
 * picks the info from a server record, a prepared info or the plain row, and settles the side
 * before the actor is built. From then on, team events, hits and talk contests change targetCamp,
 * and RefreshTargetCamp works it out again from the row, finished events and honour. Handlers
 * registered with the team manager hold a pointer to the NPC, so OnDestroy has to take them off.
 * Server-made NPCs have their own turn and attack, while the others fall through to Actor.
 */
#include "actors/NPC.h"

#include <string>

#include "abilities/AttackNode.h"
#include "abilities/ImpactHooks.h"
#include "abilities/UseItemNode.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/HonorType.h"
#include "actors/Player.h"
#include "combat/CombatUtils.h"
#include "core/GridMap.h"
#include "core/SceneObjType.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/events/EventArgs.h"
#include "core/events/GeneratorType.h"
#include "core/pools/NodePool.h"
#include "core/pools/PoolCtrl.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/TeamManager.h"
#include "net/messages/KillNpcReq.h"
#include "net/messages/MsgNpc.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/TaskShowNpcReq.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "render/canvas/SpriteCanvas.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "ui/head/UIName.h"
#include "world/grid/FindPath.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(NPC, NPC);

namespace {

bool OnDreamland() {
  TeamManager* team = TeamManager::Instance();
  return team && team->nowMapType() == MapType::dreamland;
}

// The camp an NPC joins when this camp's actor hurts it.
AttackTargetCamp CampHurtBy(AttackTargetCamp attacker) {
  // A hit from the partner side makes the NPC an enemy, and a hit from any other side makes it a
  // partner, so it turns against whoever struck it.
  switch (attacker) {
    case AttackTargetCamp::partner:
      return AttackTargetCamp::enemy;
    default:
      return AttackTargetCamp::partner;
  }
}

// Without the parameter table the limit is 0, which a count of 0 already reaches, so no daily task
// is offered.
std::int32_t DailyTaskMax() {
  return GameParamData::Instance ? GameParamData::Instance->dailyTaskMax : 0;
}

}  // namespace

// Must run before creation, which takes this info over. Whether the info counts as server-made is
// decided by the map type at this moment.
void NPC::CreateNPCInfo(std::int32_t configID) {
  mPreparedInfo = NpcInfo::NewNpcInfo(configID, OnDreamland());
}

void NPC::OnCreateByRelevanceID(std::int32_t configID) {
  mIsMoveBack = false;
  // Taken out before the sources are compared, so a prepared info serves one creation at most,
  // even when a server record wins over it.
  std::shared_ptr<NpcInfo> prepared = std::move(mPreparedInfo);
  mPreparedInfo = nullptr;
  const MsgNpc* record = nullptr;
  if (SceneDataManager* scene = SceneDataManager::Instance())
    record = scene->GetCreateNpcInfo(Korbane::GridMap::GetPoint(oldXpos(), oldYpos()));
  // A server record for the NPC's old cell comes first and brings its own config id, which
  // replaces the one passed in. Such an NPC also starts with mIsMoveBack set.
  if (record) {
    npcInfo = NpcInfo::NewNpcInfo(*record);
    actorInfo = npcInfo;
    if (!npcInfo) return;
    mIsMoveBack = true;
    Actor::OnCreateByRelevanceID(record->configID);
  } else {
    npcInfo = prepared ? std::move(prepared) : NpcInfo::NewNpcInfo(configID, false);
    actorInfo = npcInfo;
    // With no row there is no info, and creation stops before the base class or CreateActor runs.
    // Later methods therefore check npcInfo for null.
    if (!npcInfo) return;
    Actor::OnCreateByRelevanceID(configID);
    // On a dreamland map the NPC is an enemy from the start, and neither a saved side nor honour
    // is looked at.
    if (OnDreamland()) {
      targetCamp = AttackTargetCamp::enemy;
      CreateActor();
      return;
    }
  }
  // The call names SceneObj on purpose: NPC's own override would write the current side into
  // intparam3, the very field read here.
  if (const NFMsg::SceneObjDynamic* saved = SceneObj::GetSceneObjDynamic())
    targetCamp = static_cast<AttackTargetCamp>(saved->intparam3());
  else
    RefreshTargetCamp();
  CreateActor();
}

void NPC::RefreshTargetCamp() {
  // Dreamland NPCs keep the side they have, so calming down or a finished event does not change
  // it.
  if (OnDreamland() || !npcInfo) return;
  const NpcData& row = npcInfo->npcData();
  TeamManager* team = TeamManager::Instance();
  // An id of 0 or less names no event and counts as not finished, as does any id while there is no
  // team manager.
  auto finished = [team](std::int32_t id) {
    return id > 0 && team && team->HasFinishGameEvent(id);
  };
  // The tests run in order of precedence: an NPC without a 3D model is neutral, then the attack
  // event outranks the help event, and honour decides only when neither is finished.
  if (npcInfo->modelType() != ModelType::model3D) {
    targetCamp = AttackTargetCamp::neutral;
  } else if (finished(row.attackGameEvent)) {
    targetCamp = AttackTargetCamp::enemy;
  } else if (finished(row.helpGameEvent)) {
    targetCamp = AttackTargetCamp::partner;
  } else {
    // The honour limit itself counts as hostile. With honorValue 50, a good NPC is neutral from 51
    // up and an enemy at 50, while a bad one is neutral up to 49 and an enemy at 50. Other honour
    // types stay neutral.
    std::int32_t honor = team ? team->honor() : 0;
    bool neutral = true;
    if (row.honorType == static_cast<std::int32_t>(HonorType::good))
      neutral = honor > row.honorValue;
    else if (row.honorType == static_cast<std::int32_t>(HonorType::bad))
      neutral = honor < row.honorValue;
    targetCamp = neutral ? AttackTargetCamp::neutral : AttackTargetCamp::enemy;
  }
  ShowCombatMark();
}

void NPC::ShowCombatMark() {
  if (UIName* head = uiName()) head->ShowCombat(targetCamp != AttackTargetCamp::neutral);
}

void NPC::OnInit() {
  if (!npcInfo) return;
  Actor::OnInit();
  if (npcInfo->modelType() == ModelType::model3D) mMinIcon = ShowMinMapIcon("npc");
  SubscribeTeam();
  RegisterEvent(GeneratorType::Sleep, {this, &NPC::OnTeamSleep});
  if (UIName* head = uiName()) {
    ShowCombatMark();
    head->SetUINameTarget(UINameTarget::yellow);
    head->UpdateLevel(npcInfo->level());
    head->SetName(npcInfo->name());
  }
  if (std::string weapon = npcInfo->initWeaponPath(); !weapon.empty()) AddWeapon(weapon);

  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // An NPC with task ids shows the status the team already knows, or asks the server when there is
  // none. Later changes come through the actionTaskShowNpc subscription made above.
  if (!npcInfo->GetTaskIds().empty()) {
    TaskChoiceType known = team->GetInitNpcShowTask(npcID());
    if (known != TaskChoiceType::none)
      OnTaskChange(npcID(), known);
    else
      NetworkManager::Instance().SendMsgToServer(Message::TaskShowNpcReq(npcID()));
  } else if (npcInfo->taskDialogID() != 0) {
    // The daily task marker has three cases. At the daily limit it is cleared, with a daily task
    // in hand only the NPC named by acceptNpc shows one, and with no daily task this NPC offers
    // it.
    if (team->dailyTaskCount() >= DailyTaskMax()) {
      OnTaskChange(npcID(), TaskChoiceType::none);
    } else if (auto daily = team->GetDayilTask(TaskType::daily)) {
      if (daily->acceptNpc() == npcID())
        OnTaskChange(npcID(),
                     daily->isFinish() ? TaskChoiceType::canSubmit : TaskChoiceType::cantSubmit);
    } else {
      OnTaskChange(npcID(), TaskChoiceType::canAccept);
    }
  }
}

void NPC::SubscribeTeam() {
  TeamManager* team = TeamManager::Instance();
  // The flag keeps a repeated call from adding the same handlers twice.
  if (!team || mTeamSubscribed) return;
  team->actionEventInfoFinish += {this, &NPC::OnEventInfoFinish};
  team->actionCoordinateChange += {this, &NPC::OnPlayerCordinateChange};
  team->actionTaskShowNpc += {this, &NPC::OnTaskChange};
  mTeamSubscribed = true;
}

void NPC::UnsubscribeTeam() {
  if (!mTeamSubscribed) return;
  // Cleared before the manager is looked up, so the flag is right even if the manager is already
  // gone.
  mTeamSubscribed = false;
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  team->actionEventInfoFinish -= {this, &NPC::OnEventInfoFinish};
  team->actionCoordinateChange -= {this, &NPC::OnPlayerCordinateChange};
  team->actionTaskShowNpc -= {this, &NPC::OnTaskChange};
}

void NPC::OnDestroy() {
  Actor::OnDestroy();
  UnsubscribeTeam();
  // The icon returns to the pool, so the reference is dropped with it. Otherwise this NPC could go
  // on moving a canvas that something else has taken.
  if (SpriteCanvas* icon = mMinIcon.get()) PoolCtrl::Revert(icon->gameObject());
  mMinIcon = nullptr;
  RevertTaskTag();
}

// An NPC without a name gets no head display from here, which is one reason uiName() is checked
// before each use.
void NPC::OnInitUI() {
  if (npcInfo && !npcInfo->name().empty()) Actor::OnInitUI();
}

void NPC::Update() {
  Actor::Update();
  FollowMinMapIcon(mMinIcon.get());
}

NFMsg::SceneObjDynamic* NPC::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic* record = Actor::GetSceneObjDynamic();
  // Carries the side in the save record, where OnCreateByRelevanceID reads it back instead of
  // working it out anew.
  record->set_intparam3(static_cast<std::int32_t>(targetCamp));
  return record;
}

void NPC::RevertTaskTag() {
  if (SpriteCanvas* tag = mCanvasTaskTag.get()) PoolCtrl::Revert(tag->gameObject());
  mCanvasTaskTag = nullptr;
}

void NPC::ShowTaskTag(std::string_view spriteName) {
  // The old marker goes first, so at most one is held. If the new sprite can't be had, the NPC
  // ends up with none.
  RevertTaskTag();
  SpriteCanvas* tag = SpriteCanvasPool::Instance().GetSpriteCanvas(kShadowCollection, spriteName);
  if (!tag) return;
  if (canvas) Utils::SetTransParent(tag->gameObject(), canvas->transform());
  tag->transform()->SetPosition(position() + engine::Vector3(0, actorHight() + 1, 0));
  tag->SetObstacleLayer(this, CanvasWeight::Weight2);
  tag->gameObject()->SetActive(true);
  mCanvasTaskTag = tag;
}

void NPC::OnTaskChange(std::int32_t config, TaskChoiceType status) {
  // The status is sent to every subscribed NPC, so each one drops those meant for another config
  // id.
  if (config != npcID()) return;
  switch (status) {
    // Leaves the present marker as it is, unlike the default case, which takes it away.
    case TaskChoiceType::cantAccept:
      return;
    case TaskChoiceType::canAccept:
      ShowTaskTag("tanhaoNPC");
      return;
    case TaskChoiceType::cantSubmit:
      ShowTaskTag("wenhaoNPC2");
      return;
    case TaskChoiceType::canSubmit:
      ShowTaskTag("wenhaoNPC");
      return;
    default:
      RevertTaskTag();
      return;
  }
}

void NPC::OnTalkBurstReslut(bool isWin) {
  if (isWin) {
    // Goes through the normal death path, so the row's terrain and item can be left behind here
    // too.
    OnDeath();
    return;
  }
  targetCamp = AttackTargetCamp::enemy;
  if (UIName* head = uiName()) head->ShowCombat(true);
}

std::shared_ptr<GameEventInfo> NPC::GetGameEvent() const {
  TeamManager* team = TeamManager::Instance();
  if (!team || !npcInfo) return nullptr;
  for (std::int32_t eventId : SharesUtil::GetIntListByComma(npcInfo->npcData().gameEvents)) {
    auto event = team->GetGameEventInfo(eventId);
    if (!event || event->hasFinish) continue;
    // Partner id 0 fits any lead partner, and a needed event id below 1 means no event has to come
    // first.
    if (event->partnerID() != 0 && event->partnerID() != team->partnerID()) continue;
    if (event->needGameEventID() < 1 || team->HasFinishGameEvent(event->needGameEventID()))
      return event;
  }
  return nullptr;
}

void NPC::FaceToObj(const SceneObj* obj) {
  ActorCanvas* model = actorCanvas.get();
  if (!obj || !model) return;
  MoveDirection direction = Utils::ToSpriteDirection(obj->position() - position());
  SetMoveDir(direction);
  model->SetCurveDirection(direction);
}

PerformNodePtr NPC::PerformHurt(Actor* attacker, DamageValue& damage) {
  if (npcInfo && npcInfo->modelType() == ModelType::model3D && !OnDreamland()) {
    // The side changes before the base handles the hit, so the base already sees the new one. A
    // hit without an attacker makes the NPC an enemy.
    targetCamp = attacker ? CampHurtBy(attacker->targetCamp) : AttackTargetCamp::enemy;
    ShowCombatMark();
  }
  return Actor::PerformHurt(attacker, damage);
}

// On a dreamland map only the health is restored, since RefreshTargetCamp returns at once there.
void NPC::CalmDown() {
  set_hp(maxHp());
  RefreshTargetCamp();
}

void NPC::OnPlayerCordinateChange(std::int32_t /*x*/, std::int32_t /*y*/) {
  Player* hero = Player::Instance();
  if (!hero) return;
  // Exactly five cells away is still near. With the hero at (10, 10), an NPC at (15, 12) is left
  // alone and one at (16, 12) calms down.
  if (Utils::GeRangeDistance(hero->xPos(), xPos(), hero->yPos(), yPos()) > kCalmRange) CalmDown();
}

void NPC::OnTeamSleep(const EventArgs* /*args*/) { CalmDown(); }

void NPC::OnEventInfoFinish(GameEventInfo* event) {
  if (event && npcInfo && event->eventID() == npcInfo->npcData().disappearGameEvent) {
    // Removed without OnDeath, so nothing is dropped and no kill is reported. The return keeps the
    // side from being refreshed on an NPC that has just been destroyed.
    DestroyOneself();
    return;
  }
  RefreshTargetCamp();
}

void NPC::OnNormalMoveAI() { ReturnHomeMoveAI(kTrackRange, mIsMoveBack, false); }

void NPC::ExecuteTurn() {
  if (!npcInfo || !npcInfo->bServerCreate()) {
    Actor::ExecuteTurn();
    return;
  }
  // isChenmo rules out both BehaviorAI and the attack but still lets the NPC walk, while isMabi
  // stops only the walk.
  if (!tallyBook.isChenmo()) {
    if (!turnSequenceNode) turnSequenceNode = NodePool::GetNode<SequenceNode>();
    // BehaviorAI has first say, and when it acts the NPC neither attacks nor walks this turn.
    if (ImpactHooks::BehaviorAI(*this, *turnSequenceNode)) {
      maxTurnCount = 1;
      return;
    }
    if (Actor* target = CombatUtils::GetAttackTarget(
            this, AttackType::Bullet, kItemReach, tallyBook.curXpos(), tallyBook.curYpos(), true)) {
      PerformAttackNode(target);
      return;
    }
  }
  maxTurnCount = 1;
  if (!tallyBook.isMabi() && moveType() != MoveType::stand) OnNormalMoveAI();
}

void NPC::PerformAttackNode(LifeTarget* target) {
  if (!npcInfo || !npcInfo->bServerCreate()) {
    Actor::PerformAttackNode(target);
    return;
  }
  // Start-of-attack effects join the turn first and may change the NPC's state, so death and
  // feigned death are tested only afterwards.
  AppendTurnNode(OnStartAttack(target));
  if (tallyBook.isDeath() || tallyBook.isSpuriousDeath() || !target) return;
  // Facing uses the tallyBook cells, the turn's own reckoning, as does the choice of target. It
  // must precede the swing and the cell in front, which both read moveDir().
  SetCurveDirection(Utils::GetOffMoveDirection(tallyBook.curXpos(), tallyBook.curYpos(),
                                               target->tallyBook.curXpos(),
                                               target->tallyBook.curYpos()));
  TileMapManager* map = TileMapManager::current();
  LoaderManager* loader = LoaderManager::Instance();
  const std::int32_t skill = map ? map->RandomNpcSkill() : 0;
  auto item = loader ? loader->GetConfigData<BagItemData>(skill) : nullptr;
  if (!item) {
    Debuger::LogError("npc skill item id = " + std::to_string(skill) + " not found");
    return;
  }
  if (!CombatUtils::AppendItemEffect(*this, item, 1, false)) {
    // Anything else is placed on the cell in front, thrown by a plain swing.
    const int d = static_cast<int>(moveDir()) & 3;
    auto use = NodePool::GetNode<UseItemNode>();
    use->SetItem(this, item, tallyBook.curXpos() + FindPath::dX[static_cast<std::size_t>(d)],
                 tallyBook.curYpos() + FindPath::dY[static_cast<std::size_t>(d)]);
    auto attack = NodePool::GetNode<AttackNode>();
    attack->SetAttacker(this, moveDir(), false, 1.0f);
    // The item's use hangs under the swing, so both enter the turn as one node.
    attack->AddNode(std::move(use));
    AppendTurnNode(std::move(attack));
  }
  AppendTurnNode(PerformUseItem(*item));
}

void NPC::OnDeath() {
  // A second call stops here, so one death can't drop items or report a kill twice.
  if (!DestroyOneself()) return;
  TileMapManager* map = TileMapManager::current();
  if (map) map->OnActorDie(this);
  DeadEffect();
  if (!npcInfo) return;
  const NpcData& row = npcInfo->npcData();
  const int x = tallyBook.curXpos();
  const int y = tallyBook.curYpos();
  // resourcesID is one-based: 0 leaves nothing, and 5 creates object 4. A cell whose layer 2 is
  // taken keeps what it has.
  if (map && row.resourcesID > 0 && !map->GetSceneObj(2, x, y))
    map->CreateSceneObj(SceneObjType::Surface, xPos(), yPos(), 2, row.resourcesID - 1, moveDir(),
                        0);
  // Only a death of type kill by an NPC with a model is reported. On a dreamland map the old id is
  // the one in the info, elsewhere the scene object's former id.
  if (liftDieType == LifeDieType::kill && npcInfo->modelID() != 0) {
    Message::KillNpcReq req;
    req.configId = row.id;
    req.hashID = sceneObjID;
    req.oldHashID = OnDreamland() ? npcInfo->id : oldSceneObjID;
    NetworkManager::Instance().SendMsgToServer(req);
  }
  // Unlike the report, the item does not depend on how the NPC died. A missing item row drops
  // nothing.
  if (row.dieCreateItem > 0 && map) {
    LoaderManager* loader = LoaderManager::Instance();
    if (auto item = loader ? loader->GetConfigData<BagItemData>(row.dieCreateItem) : nullptr)
      map->CreateTileDataByItem(this, item, xPos(), yPos());
  }
}

}  // namespace varnos
