/*
 * Runs a hostile or summoned creature from creation through feigned death to removal. It is made
 * either from a map row, where a saved record may restore its camp, or by an item, where the
 * summoner's attack sets its strength; OnInit then adds buffs, icon and head display. A feigned
 * death swaps the drawing for a body sprite and recovery undoes it, with spuriousDeathRound
 * telling GetCanvas which to give. OnDeath removes the mob, may leave an object on its cell,
 * reports a kill and raises the map event.
 */
#include "actors/Mob.h"

#include <string>

#include "core/LayerManager.h"
#include "core/SceneObjType.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/pools/PoolCtrl.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ItemRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/ParamType.h"
#include "data/team/TeamManager.h"
#include "net/messages/KillMobReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "render/canvas/ActorCanvasPool.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteCanvas.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "ui/head/UIName.h"
#include "world/manager/MapTileAreaType.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

SCENE_OBJ_KIND(Mob, Mob);

namespace {

std::shared_ptr<const BagItemData> ItemRow(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<BagItemData>(id) : nullptr;
}

engine::Transform* TileMapTransform() {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  return tileMap ? tileMap->transform() : nullptr;
}

void Revert(engine::Object* object) {
  if (object) PoolCtrl::Revert(object);
}

}  // namespace

void Mob::OnCreateByRelevanceID(std::int32_t configID) {
  mobInfo = MobInfo::NewMobInfo(configID, 0);
  actorInfo = mobInfo;
  if (!mobInfo) {
    Debuger::LogError("xpos = " + std::to_string(xPos()) + " ypos = " + std::to_string(yPos()));
    return;
  }
  mSleep = mobInfo->isSleep();
  // The defaults go in first, so that nothing is left from an earlier use of the object; the saved
  // record below then overrides them.
  targetCamp = AttackTargetCamp::enemy;
  mBagItemData = nullptr;
  mIsMoveBack = false;
  Actor::OnCreateByRelevanceID(configID);
  if (const NFMsg::SceneObjDynamic* saved = SceneObj::GetSceneObjDynamic()) {
    if (saved->intparam2() & kPartnerCampBit) targetCamp = AttackTargetCamp::partner;
    mIsMoveBack = (saved->intparam2() & kMoveBackBit) != 0;
    if (saved->intparam3() > 0) mBagItemData = ItemRow(saved->intparam3());
  }
  CreateActor();
}

void Mob::OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) {
  auto* summoner = dynamic_cast<Actor*>(actor);
  if (!itemData) return;
  std::shared_ptr<CombinInfo> combin = GameUtils::GetCombinInfo(*itemData);
  std::int32_t mobId = combin ? combin->GetParam(ParamType::intParam) : 0;
  relevanceID = mobId;
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<MobData>(mobId) : nullptr;
  if (!row) {
    Debuger::LogError("item id = " + std::to_string(itemData->id) +
                      " no intParam = " + std::to_string(mobId) + " to find Mob");
    return;
  }
  std::int32_t rateParam = combin->GetParam(ParamType::rateParam);
  // The summoner's attack for the mob's own attack type; without a summoner it is 0, and so is the
  // rate.
  std::int32_t attack = summoner ? summoner->tallyBook.GetAtk(row->atkType) : 0;
  std::int32_t rate = 0;
  // Attack as a percentage of rateParam: 300 against 200 gives 150. The product is taken in 64
  // bits so that it can't overflow. With a rateParam of 0 the error is logged and the mob is still
  // made, at rate 0.
  if (rateParam != 0)
    rate = static_cast<std::int32_t>(std::int64_t{attack} * 100 / rateParam);
  else
    Debuger::LogError("item id = " + std::to_string(itemData->id) + " has no rateParam");
  std::int32_t add = combin->up >= 3 ? combin->GetUpParam(3, ParamType::rateParam) : 0;
  mobInfo = std::make_shared<MobInfo>(std::move(row), rate, add);
  actorInfo = mobInfo;
  mSleep = false;
  mIsMoveBack = false;
  targetCamp = summoner ? summoner->targetCamp : AttackTargetCamp::partner;
  mBagItemData = std::move(itemData);
  // This path doesn't run the base creation that otherwise ties the ledger to its target, so it is
  // done here, before maxHp reads its value through the ledger.
  tallyBook.SetLifeTarget(this);
  set_hp(maxHp());
  CreateActor();
}

void Mob::OnInit() {
  if (!mobInfo) return;
  for (std::int32_t buffId : mobInfo->GetInitBuffIDs()) AddBuff(nullptr, buffId);
  Actor::OnInit();
  mMinIcon = ShowMinMapIcon("boss");
  if (mBagItemData) {
    if (auto combin = GameUtils::GetCombinInfo(*mBagItemData)) {
      // With up at 3, stages 2 and 3 are read; a stage whose id isn't positive adds no ability.
      for (std::int32_t stage = 2; stage <= combin->up; ++stage) {
        std::int32_t abilityId = combin->GetUpParam(stage, ParamType::intParam);
        if (abilityId > 0)
          mobInfo->AddAbilityInfo(AbilityInfo::NewAbilityInfo(abilityId, 1, mobInfo.get()));
      }
    }
  }
  UpdateSleepEffect();
  if (UIName* head = uiName()) {
    head->ShowCombat(true);
    // The camp is tested before the boss flag, so a boss on the partner side is green.
    if (targetCamp == AttackTargetCamp::partner)
      head->SetUINameTarget(UINameTarget::green);
    else
      head->SetUINameTarget(mobInfo->isBoss() ? UINameTarget::redboss : UINameTarget::red);
    head->UpdateLevel(mobInfo->level());
    head->SetName(mobInfo->name());
  }
  if (std::string weapon = mobInfo->initWeaponPath(); !weapon.empty()) AddWeapon(weapon);
}

void Mob::OnDestroy() {
  Actor::OnDestroy();
  Revert(mMinIcon.get() ? mMinIcon->gameObject() : nullptr);
  // Cleared because the icon now belongs to the pool and must not be handed back or moved again
  // from here.
  mMinIcon = nullptr;
  Revert(mSpuriousCanvas.get() ? mSpuriousCanvas->gameObject() : nullptr);
  mSpuriousCanvas = nullptr;
}

void Mob::Update() {
  Actor::Update();
  FollowMinMapIcon(mMinIcon.get());
}

bool Mob::UpdateConfigID(std::int32_t mobId) {
  if (!mobInfo) return false;
  // Copied before the row changes, since GetInitBuffIDs is read again below for the new row's
  // buffs. If the change fails, the buffs stay as they were.
  std::vector<std::int32_t> oldBuffs = mobInfo->GetInitBuffIDs();
  if (!mobInfo->UpdateConfigID(mobId)) return false;
  for (std::int32_t buffId : oldBuffs) RemoveBuff(buffId);
  for (std::int32_t buffId : mobInfo->GetInitBuffIDs()) AddBuff(nullptr, buffId);
  ResetHpValue();
  return true;
}

CanvasRender* Mob::MakeSpuriousCanvas() {
  SpriteCanvas* body =
      SpriteCanvasPool::Instance().GetSpriteCanvas(kShadowCollection, kSpuriousSprite);
  if (!body) return nullptr;
  Utils::SetTransParent(body->gameObject(), TileMapTransform());
  body->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight1);
  body->transform()->SetPosition(position());
  mSpuriousCanvas = body;
  return body;
}

CanvasRender* Mob::GetCanvas(SpriteTileMap* tileMap) {
  // While feigning lasts, a canvas made anew is the body and not the mob's own drawing.
  if (spuriousDeathRound >= 1) return MakeSpuriousCanvas();
  return Actor::GetCanvas(tileMap);
}

NFMsg::SceneObjDynamic* Mob::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic* record = Actor::GetSceneObjDynamic();
  // Bits that Actor has already set in the record are kept; OnCreateByRelevanceID reads these two
  // bits and the item id back.
  std::int32_t bits = record->intparam2();
  if (targetCamp == AttackTargetCamp::partner) bits |= kPartnerCampBit;
  if (mIsMoveBack) bits |= kMoveBackBit;
  record->set_intparam2(bits);
  record->set_intparam3(mBagItemData ? mBagItemData->id : 0);
  return record;
}

void Mob::OnDeath() {
  // A false result ends the method, so no effect, leftover object or report follows a removal that
  // did not happen.
  if (!DestroyOneself()) return;
  TileMapManager* map = TileMapManager::current();
  if (map) map->OnActorDie(this);
  DeadEffect();
  const int x = xPos();
  const int y = yPos();
  if (mobInfo && mobInfo->mobResourcesID() > 0 && map) {
    // The column counts from 1, with 0 for nothing left behind: 5 gives sprite 4.
    std::int32_t sprite = mobInfo->mobResourcesID() - 1;
    switch (mobInfo->resourcesType()) {
      case 2:
        if (!map->GetSceneObj(2, x, y))
          map->CreateSceneObj(SceneObjType::Surface, x, y, 2, sprite, MoveDirection::Backward, 0);
        break;
      case 1:
        // The water takes the floor's place, so the old floor goes first; the other two kinds are
        // placed just where their layer is empty.
        if (SceneObj* floor = map->GetSceneObj(1, x, y))
          map->RemoveSceneObjByData(floor, true, false);
        map->CreateSceneObj(SceneObjType::Water, x, y, 1, sprite, MoveDirection::Backward, 0);
        break;
      default:
        if (!map->GetSceneObj(3, x, y))
          map->CreateSceneObj(SceneObjType::Wall, x, y, 3, sprite, MoveDirection::Backward, 0);
        break;
    }
  }
  if (liftDieType == LifeDieType::kill && !isCreate() && mobInfo) {
    Message::KillMobReq req;
    req.configId = mobInfo->configID();
    req.hashID = sceneObjID;
    TeamManager* team = TeamManager::Instance();
    bool dreamland = team && team->nowMapType() == MapType::dreamland;
    req.oldHashID = dreamland ? mobInfo->id : oldSceneObjID;
    NetworkManager::Instance().SendMsgToServer(req);
  }
  if (SceneDataManager* scene = SceneDataManager::Instance())
    scene->OnUpdateEvent(MapTileAreaType::mobDie, x, y, mobInfo ? mobInfo->configID() : 0);
}

PerformNodePtr Mob::PerformHurt(Actor* attacker, DamageValue& damage) {
  // Cleared while the hurt is planned, so a struck mob no longer counts as walking back when its
  // next move is chosen.
  mIsMoveBack = false;
  return Actor::PerformHurt(attacker, damage);
}

std::int32_t Mob::trackRange() const { return mobInfo ? mobInfo->trackRange() : 0; }

void Mob::OnSleepChange() {
  if (!mSleep && canvas) {
    if (ParticleCtrl* mark = ParticlePool::Instance().GetObject(kWakeEffect)) {
      mark->transform()->SetParent(canvas->transform()->parent(), false);
      mark->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight3);
      mark->SetTurnOn(true);
      ActorCanvas* model = actorCanvas.get();
      mark->transform()->SetPosition(model ? model->GetHeadPoint() : position());
    }
  }
  Actor::OnSleepChange();
}

bool Mob::StandsOnCell() const {
  TileMapManager* map = TileMapManager::current();
  return map && map->GetSceneObj(layer(), xPos(), yPos(), SceneObjType::Mob);
}

void Mob::RevertHeadDisplay() {
  if (UIName* head = uiName()) Revert(head->gameObject());
  mUIName = nullptr;
}

void Mob::OnSpuriousDeath(std::int32_t round) {
  if (!StandsOnCell()) return;
  RevertHeadDisplay();
  DeadEffect();
  // Whatever draws the mob goes back to its pool; the body takes its place.
  if (ActorCanvas* model = actorCanvas.get()) model->RemoveWeapon();
  // Dropped just when it is the very canvas that goes back to the pool on the next line; a
  // separate particle stays bound.
  if (mModelParticleCtrl.get() == canvas.get()) mModelParticleCtrl = nullptr;
  if (CanvasRender* drawn = canvas.get()) Revert(drawn->gameObject());
  actorCanvas = nullptr;
  canvas = MakeSpuriousCanvas();
  spuriousDeathRound = round;
  // The flag must precede set_hp, because maxHp falls to a fifth with it: a MaxHp of 500 gives the
  // body 100.
  tallyBook.set_isSpuriousDeath(true);
  set_hp(maxHp());
  OnInitUI();
  ResetHpValue();
}

void Mob::OnRecoverSpuriousDeath() {
  if (!StandsOnCell()) return;
  RevertHeadDisplay();
  Revert(mSpuriousCanvas.get() ? mSpuriousCanvas->gameObject() : nullptr);
  mSpuriousCanvas = nullptr;
  // canvas still points to the body just handed back, so it is cleared before CreateActor.
  canvas = nullptr;
  // Cleared before set_hp as well: with the flag still set, the hit points would stop at the
  // fifth.
  tallyBook.set_isSpuriousDeath(false);
  set_hp(maxHp());
  // The mob's own drawing again, by its model type, whatever round of feigning is left.
  const std::int32_t feigning = spuriousDeathRound;
  // GetCanvas returns the body while this is 1 or more, so it stands at 0 for the length of
  // CreateActor.
  spuriousDeathRound = 0;
  CreateActor();
  spuriousDeathRound = feigning;
  // OnInit isn't called again here, so the model is bound anew by hand.
  actorCanvas = dynamic_cast<ActorCanvas*>(canvas.get());
  if (ActorCanvas* model = actorCanvas.get()) {
    model->gameObject()->SetName(engine::EnumName(sceneObjType));
    PlayAnimation(moveDir(), "stand", 1.0f);
  }
  OnInitUI();
  ResetHpValue();
}

void Mob::OnNormalMoveAI() {
  ReturnHomeMoveAI(trackRange(), mIsMoveBack, mobInfo && mobInfo->isBoss());
}

}  // namespace varnos
