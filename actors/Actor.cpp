/*
 * Gives an actor its model, buffs, ability effects, walking and combat turn. Two kinds of state
 * run side by side: the live one (record, position, buff list) and the tally book, which holds the
 * outcome already planned. The Perform methods plan: they change the tally book at once and hand
 * back pooled nodes that show the result when played. Within a round OnEnterRound starts a fresh
 * turn sequence, ExecuteTurn adds an attack or a move to it, and OnExitRound appends the closing
 * effects. Changes in the record come back through the subscription made in OnInit and refresh the
 * effects and the head display.
 */
#include "actors/Actor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "abilities/AbilityImpact.h"
#include "abilities/AbilityImpactGet.h"
#include "abilities/AttackNode.h"
#include "abilities/BuffImpact.h"
#include "abilities/BuffImpactGet.h"
#include "abilities/HeadTextNode.h"
#include "abilities/ImpactHooks.h"
#include "abilities/MobBulletNode.h"
#include "abilities/MoveNode.h"
#include "abilities/ThunderBulletNode.h"
#include "abilities/perform/HookNodes.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/ActorRoundData.h"
#include "combat/CombatUtils.h"
#include "core/LayerManager.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/NodePool.h"
#include "core/pools/PoolCtrl.h"
#include "data/team/BuffInfo.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/ActorCanvasPool.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteCanvas.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "ui/head/UIHeadPool.h"
#include "ui/head/UIName.h"
#include "world/grid/FindPath.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

namespace {

constexpr std::int32_t kSleepBit = 1;
constexpr int kSpuriousShift = 16;

// Parent for effects that must not hang on an actor's own model. Null when there is no current map
// or it has no tile map, so callers pass on a parent that may be null.
engine::Transform* TileMapTransform() {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  return tileMap ? tileMap->transform() : nullptr;
}

// Takes null, so teardown code can hand over references that may already be empty.
void Revert(engine::Object* object) {
  if (object) PoolCtrl::Revert(object);
}

}  // namespace

Actor::Actor() = default;
// Destroying the unique_ptr lists needs AbilityImpact and BuffImpact as complete types, which the
// includes above provide.
Actor::~Actor() = default;

// ---- creation and save ------------------------------------------------------------------------

void Actor::OnCreateByRelevanceID(std::int32_t /*configID*/) {
  tallyBook.SetLifeTarget(this);
  // Qualified to read the saved record as it stands: this class's own override writes the current
  // state into the record it returns and clears its buff list.
  const NFMsg::SceneObjDynamic* saved = SceneObj::GetSceneObjDynamic();
  // Without saved state the actor starts at full health. A saved value also goes through set_hp,
  // so one above the present maximum is cut down to it.
  if (!saved) {
    set_hp(maxHp());
    return;
  }
  oldSceneObjID = saved->oldid();
  set_hp(saved->intparam1());
  mSleep = (saved->intparam2() & kSleepBit) != 0;
  // The shift drops the flag bits and keeps the sign of the count: 196609 (3 * 65536 + 1) gives 3
  // rounds here and a set sleep bit above.
  spuriousDeathRound = saved->intparam2() >> kSpuriousShift;
}

// Picks the canvas by model type: a pooled particle effect, a sprite, or a pooled 3D model. An
// actor without a record takes the 3D branch, where GetCanvas finds no path and returns null.
// Failure is only logged, so the actor lives on with an empty canvas and later code has to test
// for it.
void Actor::CreateActor() {
  ModelType type = actorInfo ? actorInfo->modelType() : ModelType::model3D;
  if (type == ModelType::particle) {
    std::string path = actorInfo->actorEffectPath();
    ParticleCtrl* effect = path.empty() ? nullptr : ParticlePool::Instance().GetObject(path);
    if (effect) {
      Utils::SetTransParent(effect->gameObject(), TileMapTransform());
      effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight1);
      effect->transform()->SetPosition(position());
      effect->SetTurnOn(true);
      canvas = effect;
      // Canvas and model effect are now the same object. OnDestroy compares the two so that it
      // goes back to its pool once.
      mModelParticleCtrl = effect;
      effect->gameObject()->SetLayer(LayerManager::obstacleLayer());
    }
  } else if (type == ModelType::sprit2D) {
    // The record counts sprites from 1 and spriteId from 0, so resourcesID 1 selects sprite 0. The
    // log text quotes the number as the record has it.
    spriteId = actorInfo->resourcesID() - 1;
    CreateCanvas();
  } else {
    ISceneObjMap* map = ISceneObjMap::Current();
    canvas = GetCanvas(map ? map->tileMap() : nullptr);
  }
  if (!canvas) Debuger::LogError(NoModelText());
}

// Builds one log sentence that names the first missing link, tested in order: record, model id,
// model row, then the resource for the model type. For row 12 at (4, 7) without a model id it
// reads "Actor at (4, 7): <table> id = 12 has no model id; it stands without a model".
std::string Actor::NoModelText() const {
  std::string who = "Actor at (" + std::to_string(xPos()) + ", " + std::to_string(yPos()) + ")";
  if (!actorInfo) return who + " has no record; it stands without a model";
  const ActorInfo& info = *actorInfo;
  who += std::string(": ") + info.rowTable() + " id = " + std::to_string(info.configID());
  const std::int32_t asked = info.askedModelID();
  std::string why;
  if (asked == 0) {
    why = "has no model id";
  } else if (!info.modelData()) {
    why = "names model " + std::to_string(asked) + ", which has no ModelData row";
  } else {
    const std::string model = "its model " + std::to_string(asked);
    switch (info.modelType()) {
      case ModelType::particle:
        why = info.actorEffectPath().empty()
                  ? model + " has no effect path"
                  : model + "'s effect \"" + info.actorEffectPath() + "\" cannot be made";
        break;
      case ModelType::sprit2D:
        why = model + "'s sprite " + std::to_string(info.resourcesID()) + " cannot be made";
        break;
      default:
        why = info.actorPath().empty()
                  ? model + " has no actor path"
                  : model + "'s template \"" + info.actorPath() + "\" cannot be made";
        break;
    }
  }
  return who + " " + why + "; it stands without a model";
}

// Sprites are left to the base class; other types get a pooled 3D model, placed and layered at the
// actor's cell. Returns null for an empty path or when the pool has nothing for it. The tile map
// may be null; the model is then given a null parent.
CanvasRender* Actor::GetCanvas(SpriteTileMap* tileMap) {
  if (actorInfo && actorInfo->modelType() == ModelType::sprit2D)
    return SceneObj::GetCanvas(tileMap);
  std::string path = actorInfo ? actorInfo->actorPath() : std::string();
  if (path.empty()) return nullptr;
  ActorCanvas* model = ActorCanvasPool::Instance().GetObject(path);
  if (!model) return nullptr;
  Utils::SetTransParent(model->gameObject(), tileMap ? tileMap->transform() : nullptr);
  model->SetSceneObj(this);
  model->SetLayer(0);
  model->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight1);
  model->transform()->SetPosition(position());
  // The scale goes on the inner root and not on the canvas transform. Things parented to the
  // canvas are therefore not scaled with it, which is why the head display multiplies its offset
  // by the scale itself. actorInfo is set here, since the path came from it.
  if (engine::Transform* root = model->fbxRoot.get()) {
    float s = actorInfo->scale();
    root->SetLocalScale(engine::Vector3(s, s, s));
  }
  model->gameObject()->SetLayer(LayerManager::obstacleLayer());
  return model;
}

// Saves the planned state: hit points and sleep come from the tally book, so an outcome whose
// nodes have not played yet is already in the record.
NFMsg::SceneObjDynamic* Actor::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic& record = RefreshDynamic();
  record.set_intparam1(tallyBook.curHp());
  // Bit 0 carries sleep and the upper 16 bits the round count: asleep with 3 rounds gives 3 *
  // 65536 + 1 = 196609. Only counts from -32768 to 32767 survive the trip. OnCreateByRelevanceID
  // unpacks the same layout, so both must change together.
  record.set_intparam2(
      (tallyBook.isSleep() ? kSleepBit : 0) |
      static_cast<std::int32_t>(static_cast<std::uint32_t>(spuriousDeathRound) << kSpuriousShift));
  record.clear_buffs();
  for (const auto& buff : buffImpacts) {
    // Buffs without a round limit are not saved; whatever grants them has to add them again.
    if (buff->maxRound() <= 0) continue;
    NFMsg::Buff* saved = record.add_buffs();
    saved->set_buffid(buff->buffID());
    saved->set_buffround(buff->curRound());
    saved->set_overlaycount(buff->overlayCount());
    saved->set_intparam(buff->curIntParam());
    // Called last, so the buff sees its common fields filled in and can add to them or replace
    // them.
    buff->OnSaveBuff(*saved);
  }
  return &record;
}

// Saved buffs come first, then the effects of the record's abilities. The subscription follows
// both, so changes the record reports while they are being added do not reach the handlers. The
// head display is created before ResetHpValue, which does nothing without it.
void Actor::OnInit() {
  ActorModel::OnInit();
  if (const NFMsg::SceneObjDynamic* saved = SceneObj::GetSceneObjDynamic()) {
    // Copied first: re-adding a buff may not touch the record, but keep the walk safe.
    std::vector<NFMsg::Buff> buffs(saved->buffs().begin(), saved->buffs().end());
    for (const NFMsg::Buff& entry : buffs) {
      // The saved entry holds no releaser, so a restored buff has a null releaseActor.
      BuffImpact* buff = AddBuff(nullptr, entry.buffid());
      if (!buff) {
        Debuger::LogError("why init NFMsg.Buff erro !! = " + std::to_string(entry.buffid()));
        continue;
      }
      // AddBuff starts the buff as new; its saved round, layers and parameter are written over
      // that afterwards. OnLoadBuff runs last, when these are in place.
      buff->SetCurRound(entry.buffround());
      buff->SetOverlayCount(entry.overlaycount());
      buff->SetCurIntParam(entry.intparam());
      buff->OnLoadBuff(entry);
    }
  }
  ShowShadow();
  if (actorInfo)
    for (const auto& ability : actorInfo->GetCombatAbilityInfoList()) AddImpact(ability);
  SubscribeInfo();
  OnInitUI();
  ResetHpValue();
}

// Gives back everything the actor borrowed from pools and ends its effects. The subscription goes
// first, so that changes made to the record during teardown no longer reach the handlers.
void Actor::OnDestroy() {
  UnsubscribeInfo();
  // A particle actor's model is its canvas, which the release below returns.
  if (mModelParticleCtrl.get() == canvas.get()) mModelParticleCtrl = nullptr;
  ActorModel::OnDestroy();
  RevertShadow();
  Revert(mModelParticleCtrl.get());
  mModelParticleCtrl = nullptr;
  Revert(mParticleSleep.get());
  mParticleSleep = nullptr;
  if (UIName* name = mUIName.get()) Revert(name->gameObject());
  mUIName = nullptr;
  for (auto& ref : mListShowEffect) {
    ParticleCtrl* effect = ref.get();
    if (!effect) continue;
    // An effect that ends by itself is moved to the tile map, where it can finish without the
    // model. One with no duration goes straight back to its pool.
    if (effect->duration > 0)
      Utils::SetTransParent(effect->gameObject(), TileMapTransform());
    else
      Revert(effect->gameObject());
  }
  mListShowEffect.clear();
  // A walk cut short ends as Failure, so code watching the state does not see it as still under
  // way. The moving flag is cleared directly, without the OnMovingChange call that set_isMoving
  // would make.
  if (mFindingPathState == FindingPathState::Start) mFindingPathState = FindingPathState::Failure;
  mMovingTo = false;
  mListPath.clear();
  for (auto& impact : abilityImpacts) impact->RemoveAbility();
  abilityImpacts.clear();
  // By now the head display is released, so removing the buffs skips its updates. Buff listeners
  // still hear of each removal.
  RemoveAllBuff();
}

// Remembers the record the handlers were attached to. A second call does nothing, which keeps each
// handler attached once, and UnsubscribeInfo detaches from that same record even if actorInfo has
// changed since.
void Actor::SubscribeInfo() {
  if (!actorInfo || mSubscribed) return;
  mSubscribed = actorInfo.get();
  mSubscribed->actionAttributeChange += {this, &Actor::OnActorAttributeChange};
  mSubscribed->actionAbilityInfoUpdate += {this, &Actor::OnAbilityInfoUpdate};
}

void Actor::UnsubscribeInfo() {
  if (!mSubscribed) return;
  mSubscribed->actionAttributeChange -= {this, &Actor::OnActorAttributeChange};
  mSubscribed->actionAbilityInfoUpdate -= {this, &Actor::OnAbilityInfoUpdate};
  mSubscribed = nullptr;
}

// ---- hit points and properties ----------------------------------------------------------------

std::int32_t Actor::hp() const { return actorInfo ? actorInfo->hp() : 0; }

// Keeps hit points between 0 and maxHp: with a maximum of 80, 95 becomes 80 and -5 becomes 0. The
// inner max is needed because std::clamp requires its upper bound not to lie below the lower one.
void Actor::set_hp(std::int32_t value) {
  if (!actorInfo) return;
  actorInfo->SetHp(std::clamp(value, 0, std::max(maxHp(), 0)));
}

// Brings the status flags in the tally book back to the live state: four from the buffs held now,
// one from the remaining spurious death rounds and one from mSleep. Flags that were only planned
// are overwritten.
void Actor::ResetTallyBook() {
  LifeTarget::ResetTallyBook();
  tallyBook.set_isImmobility(HasBuff(BuffStatus::XuanYun));
  tallyBook.set_isChenmo(HasBuff(BuffStatus::ChenMo));
  tallyBook.set_isBingDong(HasBuff(BuffStatus::BingDong));
  tallyBook.set_isMabi(HasBuff(BuffStatus::MaBi));
  tallyBook.set_isSpuriousDeath(spuriousDeathRound > 0);
  tallyBook.set_isSleep(mSleep);
}

// Part is a set of bits. Only when the additional bit is asked for do ability effects and buffs
// add their share to the record's value.
std::int32_t Actor::GetPartProperty(PropertyType type, PropertyPart part) const {
  if (!actorInfo) return 0;
  std::int64_t value = actorInfo->GetPartProperty(type, part);
  if ((static_cast<int>(part) & static_cast<int>(PropertyPart::additional)) != 0) {
    for (const auto& impact : abilityImpacts) value += impact->GetProperty(type);
    for (const auto& buff : buffImpacts) value += buff->GetProperty(type);
  }
  // The sum is kept in 64 bits and cut to its low 32 at the end, so an overflow wraps in a defined
  // way: 2147483647 + 1 yields -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// A change of hit points is told to the ability effects and buffs first and then shown on the head
// bar. An OnHpChange hook must not add or remove entries in these two lists, because the loops
// hold iterators into them.
void Actor::OnPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) {
  LifeTarget::OnPropertyChange(name, old, value);
  if (name == PropertyName::level) {
    if (UIName* head = mUIName.get()) head->UpdateLevel(actorInfo ? actorInfo->level() : 0);
  } else if (name == PropertyName::hp) {
    for (const auto& impact : abilityImpacts) impact->OnHpChange();
    for (const auto& buff : buffImpacts) buff->OnHpChange();
    UpdateCurveHp();
  }
}

void Actor::OnActorAttributeChange(ActorInfo* /*info*/, PropertyName name, std::int32_t old,
                                   std::int32_t value) {
  OnPropertyChange(name, old, value);
}

// Asks the tally book, so a target whose death is planned but not yet played already counts as
// dead. A sleeper can be attacked only with ignoreSleep.
bool Actor::CanBeAttack(bool ignoreSleep) const {
  return !tallyBook.isDeath() && (ignoreSleep || !tallyBook.isSleep());
}

// An actor without a canvas cannot act. PerformBulletAttack uses the same test to choose whom a
// piercing shot can hit.
bool Actor::CanContinueTurn() const {
  return canvas && !tallyBook.isDeath() && !tallyBook.isSpuriousDeath();
}

// The getters from here on answer with a default when there is no record. AttackType::None, for
// instance, makes PerformAttackNode add an attack that strikes nobody.
std::int32_t Actor::configID() const { return actorInfo ? actorInfo->configID() : 0; }
PropertyAtkType Actor::atkType() const {
  return actorInfo ? actorInfo->atkType() : PropertyAtkType::Physical;
}
AttackType Actor::attackType() const {
  return actorInfo ? actorInfo->attackType() : AttackType::None;
}
MoveType Actor::moveType() const { return actorInfo ? actorInfo->moveType() : MoveType::normal; }
std::int32_t Actor::attackRange() const { return actorInfo ? actorInfo->attackRange() : 0; }
std::int32_t Actor::race() const { return actorInfo ? actorInfo->race() : 0; }
std::int32_t Actor::weaponType() const { return actorInfo ? actorInfo->weaponType() : 0; }
ModelType Actor::modelType() const {
  return actorInfo ? actorInfo->modelType() : ModelType::model3D;
}

// ---- ability effects --------------------------------------------------------------------------

void Actor::OnAbilityInfoUpdate(AbilityInfo* info, bool added) {
  if (!info) return;
  if (!added) {
    RemoveImpact(info);
    return;
  }
  if (!actorInfo) return;
  // The event brings a bare pointer, but an effect needs the shared one. It is fetched by id and
  // compared, so an ability the record does not hold, or holds as another object under that id,
  // adds nothing.
  if (auto held = actorInfo->GetAbilityInfo(info->configID()); held.get() == info) AddImpact(held);
}

// The factory may return nothing for an ability. Such results are not stored, so the list has no
// null entries and its loops need no test.
void Actor::AddImpact(const std::shared_ptr<AbilityInfo>& abilityInfo) {
  if (auto impact = AbilityImpactGet::GenerateAbilityImpact(abilityInfo, this))
    abilityImpacts.push_back(std::move(impact));
}

// Matches the very same object. GetAbilityImpact below matches by configuration id and returns the
// first hit.
AbilityImpact* Actor::FindAbilityImpact(const AbilityInfo* abilityInfo) const {
  for (const auto& impact : abilityImpacts)
    if (impact->abilityInfo.get() == abilityInfo) return impact.get();
  return nullptr;
}

void Actor::RemoveImpact(const AbilityInfo* abilityInfo) {
  auto it = std::find_if(abilityImpacts.begin(), abilityImpacts.end(), [&](const auto& impact) {
    return impact->abilityInfo.get() == abilityInfo;
  });
  if (it == abilityImpacts.end()) return;
  // Taken out of the list before RemoveAbility runs: the hook sees the actor without this effect,
  // and may change the list, while the effect itself stays alive until this method returns.
  std::unique_ptr<AbilityImpact> impact = std::move(*it);
  abilityImpacts.erase(it);
  impact->RemoveAbility();
}

AbilityImpact* Actor::GetAbilityImpact(std::int32_t configID) const {
  for (const auto& impact : abilityImpacts)
    if (impact->abilityInfo && impact->abilityInfo->configID() == configID) return impact.get();
  return nullptr;
}

// ---- buffs ------------------------------------------------------------------------------------

BuffImpact* Actor::AddBuff(Actor* releaseActor, std::int32_t buffId,
                           const AttributeProtectSet* exSet, const BuffParams* hashParam) {
  // Adding a buff that is held and can overlay creates nothing new: it gains a layer up to its
  // maximum and its rounds start over. With a maximum of 3, a buff at 2 layers in round 4 goes to
  // 3 layers and round 0. Adding it again leaves 3 layers, resets the round and skips
  // OnOverlayBuff. Neither case raises actionBuffChange.
  BuffImpact* existing = FindBuffImpact(buffId);
  if (existing && existing->buffInfo->canOverlay()) {
    if (existing->overlayCount() < existing->maxOverlayCount()) {
      existing->SetOverlayCount(existing->overlayCount() + 1);
      existing->OnOverlayBuff(hashParam);
    }
    existing->SetCurRound(0);
    return existing;
  }
  // A held buff that cannot overlay does not stop a second one with the same id. Ids in the list
  // are thus not unique, and lookups by id return the first.
  std::shared_ptr<BuffInfo> record = BuffInfo::NewBuffInfo(buffId);
  // On failure the caller gets the buff it already had, or null. A non-null answer alone therefore
  // does not prove that a new buff was added.
  if (!record) return existing;
  if (actorInfo) actorInfo->AddBuffInfo(record);
  std::int32_t removeType = record->removeBuffType();
  std::unique_ptr<BuffImpact> buff = BuffImpactGet::GenerateBuffImpact(record, this, exSet);
  if (!buff) return existing;
  BuffImpact* added = buff.get();
  StartBuffImpact(std::move(buff), releaseActor, hashParam);
  // The buff of that type added first goes, never the one just added.
  if (removeType != 0) {
    for (const auto& held : buffImpacts) {
      if (held.get() != added && held->buffInfo->buffType() == removeType) {
        // The removal erases from the list being walked, so the loop must end right after it.
        RemoveBuff(held.get());
        break;
      }
    }
  }
  return added;
}

BuffImpact* Actor::AddBuff(const std::shared_ptr<BuffInfo>& buffInfo,
                           const AttributeProtectSet* exSet, const BuffParams* hashParam) {
  // Works from a ready record and, unlike the overload by id, does not enter it into actorInfo or
  // replace buffs of another type. A held buff that can overlay is returned as it is, with no
  // extra layer and no restart of its rounds.
  if (!buffInfo) return nullptr;
  BuffImpact* existing = FindBuffImpact(buffInfo->buffID());
  if (existing && existing->buffInfo->canOverlay()) return existing;
  std::unique_ptr<BuffImpact> buff = BuffImpactGet::GenerateBuffImpact(buffInfo, this, exSet);
  if (!buff) return nullptr;
  BuffImpact* added = buff.get();
  StartBuffImpact(std::move(buff), nullptr, hashParam);
  return added;
}

// The releaser is set before StartBuff so that the buff can use it. During StartBuff the buff is
// not in the list yet, so HasBuff and FindBuffImpact do not find it. The head display and then the
// listeners are told last.
void Actor::StartBuffImpact(std::unique_ptr<BuffImpact> buff, Actor* releaseActor,
                            const BuffParams* hashParam) {
  BuffImpact* added = buff.get();
  added->releaseActor = releaseActor;
  added->StartBuff(hashParam);
  buffImpacts.push_back(std::move(buff));
  OnAddBuff(added);
  actionBuffChange(added, true);
}

void Actor::RemoveBuff(BuffImpact* buffImpact) {
  if (!buffImpact) return;
  // The pointer is only compared until it is found in the list, so one that is no longer held is
  // ignored without being followed.
  auto it = std::find_if(buffImpacts.begin(), buffImpacts.end(),
                         [&](const auto& held) { return held.get() == buffImpact; });
  if (it == buffImpacts.end()) return;
  // The buff's own hook runs while it is still listed. The iterator is used again below, so this
  // hook must not add or remove buffs on this actor.
  buffImpact->RemoveBuff();
  // Kept alive until the listeners have heard of it.
  std::unique_ptr<BuffImpact> removed = std::move(*it);
  // Erased before OnRemoveBuff, so the head display is redrawn from a list that no longer contains
  // it.
  buffImpacts.erase(it);
  if (actorInfo) actorInfo->RemoveBuffInfo(removed->buffInfo.get());
  OnRemoveBuff(removed.get());
  tallyBook.RemoveBuff(removed->buffID());
  actionBuffChange(removed.get(), false);
}

void Actor::RemoveBuff(std::int32_t id) { RemoveBuff(FindBuffImpact(id)); }

// Ends because each call erases the front entry. Starting from the front again each time copes
// with listeners that remove further buffs themselves.
void Actor::RemoveAllBuff() {
  while (!buffImpacts.empty()) RemoveBuff(buffImpacts.front().get());
}

void Actor::RemoveBuffByType(std::int32_t buffType) { RemoveBuff(GetBuffByType(buffType)); }

BuffImpact* Actor::FindBuffImpact(std::int32_t id) const {
  for (const auto& buff : buffImpacts)
    if (buff->buffID() == id) return buff.get();
  return nullptr;
}

BuffImpact* Actor::GetBuffByType(std::int32_t buffType) const {
  for (const auto& buff : buffImpacts)
    if (buff->buffInfo->buffType() == buffType) return buff.get();
  return nullptr;
}

// Looks at the buffs held now, not at the flags in the tally book, which ResetTallyBook derives
// from this answer.
bool Actor::HasBuff(BuffStatus status) const {
  for (const auto& buff : buffImpacts)
    if (buff->buffStatus() == status) return true;
  return false;
}

// One match is enough; an empty list of types gives false.
bool Actor::HasBuffType(const std::vector<std::int32_t>& buffTypes) const {
  for (std::int32_t type : buffTypes)
    if (HasBuffType(type)) return true;
  return false;
}

bool Actor::HasNegativeBuff() const {
  for (const auto& buff : buffImpacts)
    if (buff->buffInfo->buffData().negative >= 1) return true;
  return false;
}

// Adds the layers held now to those the tally book has noted: 2 held and 1 noted make 3.
std::int32_t Actor::GetBuffOverlay(std::int32_t buffID) const {
  BuffImpact* buff = FindBuffImpact(buffID);
  return (buff ? buff->overlayCount() : 0) + tallyBook.GetBuffOverlay(buffID);
}

// Moves on only buffs that have a round limit and count this kind of event. With a limit of 2, the
// first event sets round 1 and the second reaches 2 and removes the buff.
void Actor::OnTurnBuff(BuffRoundType type) {
  for (std::size_t i = 0; i < buffImpacts.size();) {
    BuffImpact* buff = buffImpacts[i].get();
    if (buff->maxRound() < 1 || buff->buffInfo->roundType() != type) {
      ++i;
      continue;
    }
    buff->SetCurRound(buff->curRound() + 1);
    if (buff->curRound() < buff->maxRound()) {
      ++i;
      continue;
    }
    // The next buff slides into this index, so it is not advanced here; otherwise that buff would
    // miss its round.
    RemoveBuff(buff);
  }
}

void Actor::OnAddBuff(BuffImpact* /*buff*/) {
  if (UIName* head = mUIName.get()) head->UpdateBuff(BuffInfos());
}

void Actor::OnRemoveBuff(BuffImpact* /*buff*/) {
  if (UIName* head = mUIName.get()) head->UpdateBuff(BuffInfos());
}

// The pointers belong to the buffs, so the list is good only until the next buff is removed.
std::vector<const BuffInfo*> Actor::BuffInfos() const {
  std::vector<const BuffInfo*> infos;
  infos.reserve(buffImpacts.size());
  for (const auto& buff : buffImpacts) infos.push_back(buff->buffInfo.get());
  return infos;
}

// ---- model, animation, effects ----------------------------------------------------------------

engine::Vector3 Actor::headPoint() const {
  ActorCanvas* model = actorCanvas.get();
  return model ? model->GetHeadLocalPosition() : engine::Vector3();
}

engine::Vector3 Actor::bulletPos() const {
  ActorCanvas* model = actorCanvas.get();
  return model ? model->bulletPos : engine::Vector3();
}

float Actor::actorHight() const {
  ActorCanvas* model = actorCanvas.get();
  return model ? model->hight() : 0.0f;
}

ParticleCtrl* Actor::ShowEffect(ActorPlace place, std::string_view name, bool attach) {
  // The offset stays 0 for places other than top and center. With a model 2 units high, top gives
  // 2 and center 1.
  float height = 0;
  if (place == ActorPlace::top)
    height = actorHight();
  else if (place == ActorPlace::center)
    height = actorHight() / 2;
  std::string path = ModelInfo::ResourcePath(ModelInfo::kEffectRoot, name);
  if (path.empty()) return nullptr;
  return ShowEffectByPath(height, path, attach);
}

ParticleCtrl* Actor::ShowEffectByPath(float height, std::string_view path, bool attach) {
  ActorCanvas* model = actorCanvas.get();
  // Without a 3D model the base class shows the effect instead, never attached.
  if (!model) return SceneObj::ShowEffectByPath(height, path, false);
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(path);
  if (!effect) return nullptr;
  (void)attach;
  effect->transform()->SetPosition(position());
  // The local position is set after the parent, so the height counts from the model's origin and
  // the effect then moves with the model. This happens whatever attach says.
  effect->transform()->SetParent(model->transform());
  effect->transform()->SetLocalPosition(engine::Vector3(0, height, 0));
  effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
  effect->SetTurnOn(true);
  // Effects without a duration are remembered here until HideEffect or OnDestroy gives them back.
  if (effect->duration == 0) mListShowEffect.emplace_back(effect);
  return effect;
}

void Actor::HideEffect(ParticleCtrl* particle) {
  if (!particle) return;
  // Forgotten before it goes back to the pool; otherwise OnDestroy would return it a second time,
  // perhaps while another actor is using it.
  std::erase_if(mListShowEffect, [&](const auto& ref) { return ref.get() == particle; });
  Revert(particle->gameObject());
}

void Actor::ShowHurtEffect(HurtText::MoveType moveType) {
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(kHurtEffect);
  if (!effect) return;
  // Hung on the tile map, so the effect stays where the hit took place even if the actor moves on
  // or its model is released.
  Utils::SetTransParent(effect->gameObject(), TileMapTransform());
  effect->SetTurnOn(true);
  effect->transform()->SetPosition(position() + engine::Vector3(0, 1, 0));
  // The effect faces one way for Left and is turned half round the vertical axis for the other
  // move types.
  float angle = moveType == HurtText::MoveType::Left ? 0.0f : 180.0f;
  effect->transform()->SetEulerAngles(engine::Vector3(0, angle, 0));
  effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight3);
}

// Played after OnDeath has had the actor destroyed, so it hangs on the tile map and needs no
// model.
void Actor::DeadEffect() {
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(kDeathEffect);
  if (!effect) return;
  Utils::SetTransParent(effect->gameObject(), TileMapTransform());
  effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight3);
  effect->transform()->SetPosition(position());
  effect->SetTurnOn(true);
}

// Makes at most one shadow, and only for 3D models. It hangs on the canvas, so the canvas has to
// exist first.
void Actor::ShowShadow() {
  if (mCanvasShadow || !canvas || modelType() != ModelType::model3D) return;
  SpriteCanvas* shadow = SpriteCanvasPool::Instance().GetSpriteCanvas(kShadowCollection, "shadow");
  if (!shadow) return;
  // Without its collider the shadow cannot be found by physics queries in place of the actor.
  if (auto* collider = shadow->GetCollider()) engine::Object::Destroy(collider);
  shadow->SetColor(engine::Color(1, 1, 1, 0.5f));
  Utils::SetTransParent(shadow->gameObject(), canvas->transform());
  shadow->SetObstacleLayer(this, CanvasWeight::Weight0);
  mCanvasShadow = shadow;
}

void Actor::RevertShadow() {
  if (SpriteCanvas* shadow = mCanvasShadow.get()) Revert(shadow->gameObject());
  mCanvasShadow = nullptr;
}

// An empty name takes the weapon away. A name that leads to no path or no pooled object leaves the
// present weapon as it is.
void Actor::AddWeapon(const std::string& name) {
  ActorCanvas* model = actorCanvas.get();
  if (!model) return;
  if (name.empty()) {
    model->RemoveWeapon();
    return;
  }
  std::string path = ModelInfo::ResourcePath(kWeaponRoot, name);
  if (path.empty()) return;
  if (engine::GameObject* weapon = GameObjectPool::Instance().GetObject(path))
    model->AddWeapon(weapon);
}

void Actor::HideWeapon(bool hide) {
  ActorCanvas* model = actorCanvas.get();
  if (!model || !model->weaponPoint) return;
  if (hide)
    model->HideWeapon();
  else
    model->ShowWeapon();
}

// ---- walking ----------------------------------------------------------------------------------

void Actor::set_isMoving(bool value) {
  // OnMovingChange runs only on a real change, so setting the same value again is harmless.
  if (value == mMovingTo) return;
  mMovingTo = value;
  OnMovingChange(value);
}

// Null means no walk: the actor goes to its standing pose if it is at the center of its cell. A
// path of two or more nodes starts the walk that UpdateMovement carries on frame by frame.
void Actor::MoveTo(const std::vector<XyNode>* path) {
  if (!path) {
    ToStandOrigin();
    return;
  }
  set_isMoving(true);
  mListPath = *path;
  if (mListPath.size() > 1) {
    mFindingPathState = FindingPathState::Start;
    const XyNode& first = mListPath.front();
    // A path usually begins with the cell the actor is on, which is skipped: at (3, 5) with a path
    // (3, 5), (4, 5) the walk heads for index 1.
    mNodeIndex = first.x == xPos() && first.y == yPos() ? 1 : 0;
    return;
  }
  mNodeIndex = 0;
  // With a single node the actor arrives at once if it is centered. Otherwise it stays marked as
  // moving and UpdateMovement takes it to that node.
  ToStandOrigin();
}

void Actor::ToStandOrigin() {
  if (!IsStandOrigin()) return;
  set_isMoving(false);
  PlayAnimation(moveDir(), "stand", 1.0f);
  mFindingPathState = FindingPathState::Arrive;
}

bool Actor::IsStandOrigin() const {
  engine::Vector3 d = position() - Utils::CoordinationToPoint(xPos(), yPos());
  // Compares squared lengths: 0.01 stands for a distance of 0.1 units from the center of the cell.
  return d.x * d.x + d.y * d.y + d.z * d.z <= 0.01f;
}

// Takes one frame's step toward the current node and, on reaching it, turns to the next or ends
// the walk. It relies on the path, index and moving flag set by MoveTo.
void Actor::UpdateMovement() {
  if (mListPath.empty() || !mMovingTo) return;
  if (mNodeIndex < 0 || static_cast<std::size_t>(mNodeIndex) >= mListPath.size()) {
    set_isMoving(false);
    mFindingPathState = FindingPathState::Arrive;
    return;
  }
  const XyNode& node = mListPath[static_cast<std::size_t>(mNodeIndex)];
  engine::Vector3 here = position();
  engine::Vector3 target = Utils::CoordinationToPoint(node.x, node.y);
  engine::Vector3 direction = (target - here).normalized();
  engine::Vector3 next = here + direction * (engine::Time::deltaTime() * moveSpeed * speedScale);
  SetCurveDirection(Utils::ToSpriteDirection(direction));
  // The product is zero or negative once the step lands on the node or passes it. From 0.8 with a
  // step of 0.4 toward 1.0, next is 1.2 and 0.4 * -0.2 is negative, so the actor is set exactly on
  // 1.0 and does not overshoot.
  if (engine::Vector3::Dot(next - here, target - next) <= 0) {
    SetPosition(target);
    ++mNodeIndex;
    if (static_cast<std::size_t>(mNodeIndex) >= mListPath.size()) {
      set_isMoving(false);
      mFindingPathState = FindingPathState::Arrive;
    } else {
      const XyNode& following = mListPath[static_cast<std::size_t>(mNodeIndex)];
      ISceneObjMap* map = ISceneObjMap::Current();
      // The next cell is tested again because it may have been taken since the path was found. If
      // it is blocked the walk stops at this node and still counts as Arrive, not as Failure.
      if (!map || !map->CanWalk(this, following.x, following.y)) {
        set_isMoving(false);
        mFindingPathState = FindingPathState::Arrive;
      }
    }
  } else {
    SetPosition(next);
  }
  if (CanvasRender* drawn = canvas.get()) drawn->transform()->SetPosition(position());
}

// The tally book stands on the new cell at once, while the node walks there later. Whatever is
// planned next, including the move hooks below, therefore starts from the destination. The bare
// move is returned when no hook adds anything to play after it.
PerformNodePtr Actor::PerformMoveTo(int x, int y) {
  auto move = NodePool::GetNode<MoveNode>();
  move->SetPos(this, x, y);
  tallyBook.set_curXpos(x);
  tallyBook.set_curYpos(y);
  tallyBook.UpdataWalkable();
  PerformNodePtr after = PerformMoveAddNode();
  if (!after) return move;
  auto sequence = NodePool::GetNode<SequenceNode>();
  sequence->AddNode(std::move(move));
  sequence->AddNode(std::move(after));
  return sequence;
}

// Only the last node enters the tally book, and the move hooks run once for the whole path,
// however long it is. An empty path changes nothing and gives null.
PerformNodePtr Actor::PerformMoveTo(const std::vector<XyNode>& path) {
  if (path.empty()) return nullptr;
  auto move = NodePool::GetNode<MoveNode>();
  move->SetPath(this, path);
  tallyBook.set_curXpos(path.back().x);
  tallyBook.set_curYpos(path.back().y);
  tallyBook.UpdataWalkable();
  PerformNodePtr after = PerformMoveAddNode();
  if (!after) return move;
  auto sequence = NodePool::GetNode<SequenceNode>();
  sequence->AddNode(std::move(move));
  sequence->AddNode(std::move(after));
  return sequence;
}

PerformNodePtr Actor::PerformMoveAddNode() {
  // Counted before the hooks are asked, so a buff that this move uses up is already gone and adds
  // no OnMove effect.
  OnTurnBuff(BuffRoundType::move);
  HookNodes nodes;
  for (const auto& impact : abilityImpacts) nodes.Add(impact->OnMove());
  for (const auto& buff : buffImpacts) nodes.Add(buff->OnMove());
  return nodes.Take();
}

// Starts from the actor's live cell, whereas SearchNearly starts from the one in the tally book.
// The target cell itself must be walkable, or there is no path.
std::optional<std::vector<XyNode>> Actor::StartPath(int ex, int ey) {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map || !map->CanWalk(this, ex, ey)) return std::nullopt;
  auto canWalk = [map, this](const XyNode& cell) { return map->CanWalk(this, cell.x, cell.y); };
  return FindPath::Find(xPos(), yPos(), moveDir(), ex, ey, canWalk);
}

// Takes over the node. Null is accepted, so results of hooks with nothing to play can be passed
// straight in.
void Actor::AppendTurnNode(PerformNodePtr node) {
  if (!node) return;
  if (!turnSequenceNode) turnSequenceNode = NodePool::GetNode<SequenceNode>();
  turnSequenceNode->AddNode(std::move(node));
}

// Plans one step: toward an enemy while near home, otherwise back home. The caller keeps moveBack
// between turns. Take range 5, an actor 3 cells from home and an enemy path ending 6 cells from
// home: the path is refused, moveBack becomes true and the step leads home. Later turns skip the
// search until the way home has no step left, which clears moveBack.
void Actor::ReturnHomeMoveAI(int range, bool& moveBack, bool healAfterFailedEngage) {
  const int homeX = oldXpos();
  const int homeY = oldYpos();
  auto fromHome = [&](int x, int y) { return Utils::GetCoordinateDistance(x, homeX, y, homeY); };
  std::optional<std::vector<XyNode>> path;
  bool heal = true;
  bool engaged = false;
  if (!moveBack && fromHome(tallyBook.curXpos(), tallyBook.curYpos()) <= range) {
    std::vector<XyNode> found;
    // A cell from which to attack is preferred; only without one does the actor just close in on
    // somebody.
    if (!AttackNearlyTarget(found)) CloseNearlyTarget(found);
    // Fewer than two nodes means there is no step to take. The distance is checked at the end of
    // the path, so the chase as a whole must stay within range of home.
    engaged = found.size() >= 2 && fromHome(found.back().x, found.back().y) <= range;
    if (engaged) path = std::move(found);
    // heal stays true when no search was made, that is while returning or out of range. After a
    // search that led nowhere, the caller's flag decides.
    heal = !engaged && healAfterFailedEngage;
  }
  if (engaged) {
    moveBack = false;
  } else {
    path = StartPath(homeX, homeY);
    moveBack = true;
  }
  if (heal && moveBack && tallyBook.curHp() < maxHp())
    AppendTurnNode(PerformRecovery(100, 0, kTextSize));
  // Index 0 is the starting cell, so index 1 is the single step for this turn. Having no path or
  // already being home ends the return.
  if (path && path->size() >= 2)
    AppendTurnNode(PerformMoveTo((*path)[1].x, (*path)[1].y));
  else
    moveBack = false;
}

// ---- mini-map icon ----------------------------------------------------------------------------

SpriteCanvas* Actor::ShowMinMapIcon(std::string_view spriteName) {
  SpriteCanvas* icon = SpriteCanvasPool::Instance().GetSpriteCanvas(kShadowCollection, spriteName);
  if (!icon) return nullptr;
  ISceneObjMap* map = ISceneObjMap::Current();
  // The current map's own sprite collection, if it has one, replaces the default collection for
  // this icon.
  if (SpriteTileMap* tileMap = map ? map->tileMap() : nullptr)
    if (tileMap->spriteCollection) icon->SetCollectionData(tileMap->spriteCollection);
  icon->gameObject()->SetLayer(LayerManager::minLayer());
  icon->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
  CanvasRender* drawn = canvas.get();
  // The icon is active only while the actor's canvas hangs on a parent. It is not tied to the
  // actor afterwards; FollowMinMapIcon has to be called to move it.
  icon->gameObject()->SetActive(drawn && drawn->transform()->parent());
  icon->transform()->SetPosition(position());
  return icon;
}

void Actor::FollowMinMapIcon(SpriteCanvas* icon) const {
  if (icon) icon->transform()->SetPosition(position());
}

// ---- head display -----------------------------------------------------------------------------

UIName* Actor::uiName() const { return mUIName.get(); }

// Creates the head display once, and only with a canvas to hang it on. Buffs restored in OnInit
// came before it, so it is given the whole list here.
void Actor::OnInitUI() {
  if (mUIName || !canvas) return;
  UIName* head = UIHeadPool::Instance().GetUIHead<UIName>(UIHeadPool::kUIName);
  if (!head) return;
  Utils::SetTransParent(head->gameObject(), canvas->transform());
  head->SetObstacleLayer(this, CanvasWeight::Weight3);
  head->UpdateBuff(BuffInfos());
  mUIName = head;
}

namespace {
// A maximum of 0 or less gives an empty bar and avoids a division by zero; 30 of 120 gives 0.25.
float Fraction(std::int32_t hp, std::int32_t max) {
  return max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
}
}  // namespace

// Sets the bar straight to its value, for the start. UpdateCurveHp below plays the change instead.
void Actor::ResetHpValue() {
  UIName* head = mUIName.get();
  if (!head || !canvas) return;
  // The model is scaled at its inner root, not at the canvas the display hangs on, so the offset
  // is scaled by hand: a head at height 2 with scale 1.5 puts it at 3.
  float s = actorInfo ? actorInfo->scale() : 1.0f;
  head->SetValue(canvas->GetHeadLocalPosition() * s, Fraction(hp(), maxHp()));
}

void Actor::UpdateCurveHp() {
  UIName* head = mUIName.get();
  if (!head || !canvas) return;
  float s = actorInfo ? actorInfo->scale() : 1.0f;
  head->PlayHp(canvas->GetHeadLocalPosition() * s, Fraction(hp(), maxHp()));
}

// ---- sleep and death --------------------------------------------------------------------------

void Actor::set_isSleep(bool value) {
  if (value == mSleep) return;
  mSleep = value;
  OnSleepChange();
}

// Brings the effect in line with mSleep and does nothing when they agree, so it can be called
// repeatedly. If no effect could be made, the next call tries again.
void Actor::UpdateSleepEffect() {
  if (mSleep && !mParticleSleep) {
    mParticleSleep = ShowEffect(ActorPlace::top, "sleepBuff", false);
  } else if (!mSleep && mParticleSleep) {
    Revert(mParticleSleep->gameObject());
    mParticleSleep = nullptr;
  }
}

void Actor::OnDeath() {
  // If the actor is not destroyed by this call, the map is not told and no effect plays.
  if (!DestroyOneself()) return;
  if (TileMapManager* map = TileMapManager::current()) map->OnActorDie(this);
  DeadEffect();
}

// ---- the turn ---------------------------------------------------------------------------------

void Actor::OnAttack(Actor* /*target*/) {
  std::string sound = actorInfo ? actorInfo->attackSound() : std::string();
  if (!sound.empty()) PlaySoundOnce(sound);
}

std::shared_ptr<CombinInfo> Actor::GetCombinInfo(std::int32_t combinID) {
  return CombinInfo::NewCombinInfo(combinID, 1, 1);
}

// Asks only the ability effects, while PerformHurt also asks the buffs.
PerformNodePtr Actor::PerformStartHurt(Actor* attacker) {
  HookNodes nodes;
  for (const auto& impact : abilityImpacts) nodes.Add(impact->OnStartHurt(attacker));
  return nodes.Take();
}

// The damage is passed by reference through the abilities and then the buffs, so each hook sees
// what earlier ones left and the caller gets the final value.
PerformNodePtr Actor::PerformHurt(Actor* attacker, DamageValue& damage) {
  HookNodes nodes;
  for (const auto& impact : abilityImpacts) nodes.Add(impact->OnHurt(attacker, damage));
  for (const auto& buff : buffImpacts) nodes.Add(buff->OnHurt(attacker, damage));
  PerformNodePtr node = nodes.Take();
  // Counted after the hooks, so a buff that ends with this hit has still taken part in it.
  OnTurnBuff(BuffRoundType::hit);
  return node;
}

// The dodging actor's abilities come first, then the attacker's with OnDeDodge. Each side counts
// its own kind of buff round; without an attacker only this actor's half runs.
PerformNodePtr Actor::PerformDodge(Actor* attacker) {
  HookNodes nodes;
  for (const auto& impact : abilityImpacts) nodes.Add(impact->OnDodge(attacker));
  OnTurnBuff(BuffRoundType::dodge);
  if (attacker) {
    for (const auto& impact : attacker->abilityImpacts) nodes.Add(impact->OnDeDodge(this));
    attacker->OnTurnBuff(BuffRoundType::bedodge);
  }
  return nodes.Take();
}

Actor* Actor::FindAttackTarget(int x, int y, bool ignoreSleep) {
  return CombatUtils::GetAttackTarget(this, x, y, ignoreSleep);
}

// Extra attacks are granted only in the actor's own turn and when no state in the tally book
// prevents it. That test comes before ResetTallyBook, so it uses the flags as they were until now.
void Actor::OnEnterRound(const ActorRoundData* roundData) {
  maxTurnCount = 1;
  const bool ownTurn = !roundData || roundData->optype == OperateType::none;
  if (ownTurn && !tallyBook.isImmobility() && !tallyBook.isBingDong() && !tallyBook.isSleep())
    maxTurnCount += ImpactHooks::StartAttackCount(*this);
  nowTurnCount = 0;
  ResetTallyBook();
  // A sequence left from earlier goes back to the pool, so none of its nodes play in this round.
  if (turnSequenceNode) NodePool::ReplacePool(std::move(turnSequenceNode));
  turnSequenceNode = NodePool::GetNode<SequenceNode>();
  AppendTurnNode(ImpactHooks::EnterRound(*this));
}

void Actor::OnExitRound() { AppendTurnNode(ImpactHooks::ExitRound(*this)); }

// Tries the ability behavior first, then an attack, then a plain move. With isChenmo set, the
// first two are skipped. Except after a normal attack, maxTurnCount returns to 1, which drops the
// extra attacks granted in OnEnterRound.
void Actor::ExecuteTurn() {
  if (!tallyBook.isChenmo()) {
    // BehaviorAI writes straight into the sequence, so it has to exist before the call.
    if (!turnSequenceNode) turnSequenceNode = NodePool::GetNode<SequenceNode>();
    if (ImpactHooks::BehaviorAI(*this, *turnSequenceNode)) {
      maxTurnCount = 1;
      return;
    }
    if (Actor* target = GetAttackTarget()) {
      PerformAttackNode(target);
      return;
    }
  }
  maxTurnCount = 1;
  if (!tallyBook.isMabi() && moveType() != MoveType::stand) OnNormalMoveAI();
}

PerformNodePtr Actor::OnStartAttack(LifeTarget* target) {
  return ImpactHooks::StartAttack(*this, target);
}

PerformNodePtr Actor::OnEndAttack(LifeTarget* target) {
  return ImpactHooks::EndAttack(*this, target);
}

// Queues the start effects, the attack and the end effects in that order. The start effects may
// already kill the actor in the tally book; the attack is then left out, but the end effects are
// still added.
void Actor::PerformAttackNode(LifeTarget* hurter) {
  AppendTurnNode(OnStartAttack(hurter));
  if (!tallyBook.isDeath() && !tallyBook.isSpuriousDeath()) {
    const AttackType type = attackType();
    // For Common and Range the value grows with each attack of the turn: 0.5, 1.5, 2.5 for counts
    // 0, 1 and 2. Other types use 2.5 throughout.
    const float speed = type == AttackType::Common || type == AttackType::Range
                            ? static_cast<float>(nowTurnCount) + 0.5f
                            : 2.5f;
    auto attack = NodePool::GetNode<AttackNode>();
    attack->SetAttacker(this, hurter, false, speed);
    const std::string bullet = actorInfo ? actorInfo->bullettPath() : std::string();
    const std::string explosion = actorInfo ? actorInfo->bulletExplosionPath() : std::string();
    if (hurter) {
      switch (type) {
        case AttackType::Common:
          PerformAttack(*attack, hurter, 100);
          if (weaponType() == kAxe) StrikeBeside(*attack, hurter);
          break;
        case AttackType::Bullet:
          PerformBulletAttack(*attack, hurter, bullet, explosion);
          break;
        case AttackType::Thunder:
          PerformThunderAttack(*attack, hurter);
          break;
        case AttackType::Range:
          PerformAttack(*attack, hurter, 100);
          break;
        default:
          break;
      }
    } else if (type == AttackType::Bullet) {
      // Into the void: the projectile flies the whole reach ahead; nothing is hurt.
      auto shot = NodePool::GetNode<MobBulletNode>();
      shot->SetBullet(bullet, explosion, false, ActorPlace::center);
      engine::Vector3 end = CellAhead(moveDir(), attackRange());
      shot->SetBulletPath(position(), end, bulletPos(), MobBulletNode::kHeight);
      attack->AddNode(std::move(shot));
    }
    AppendTurnNode(std::move(attack));
  }
  AppendTurnNode(OnEndAttack(hurter));
}

engine::Vector3 Actor::CellAhead(MoveDirection dir, int steps) const {
  // The mask keeps the index inside the four-entry step tables. Steps are counted from the planned
  // cell: from (4, 6), 3 steps with dX 1 and dY 0 end at (7, 6).
  const auto d = static_cast<std::size_t>(dir) & 3;
  return Utils::CoordinationToPoint(tallyBook.curXpos() + steps * FindPath::dX[d],
                                    tallyBook.curYpos() + steps * FindPath::dY[d]);
}

void Actor::StrikeBeside(AttackNode& attackNode, LifeTarget* hurter) {
  TileMapManager* map = TileMapManager::current();
  if (!map) return;
  const int d = static_cast<int>(
      Utils::GetOffMoveDirection(tallyBook.curXpos(), tallyBook.curYpos(),
                                 hurter->tallyBook.curXpos(), hurter->tallyBook.curYpos()));
  // Adding 3 is a step back that never goes negative. Direction 0 gives 1 and 3, direction 3 gives
  // 0 and 2, so the line of attack itself, d and d + 2, is left out.
  for (int side : {(d + 1) % 4, (d + 3) % 4}) {
    const auto s = static_cast<std::size_t>(side);
    auto* beside = dynamic_cast<LifeTarget*>(map->GetRealSceneObj(
        3, hurter->xPos() + FindPath::dX[s], hurter->yPos() + FindPath::dY[s]));
    // An empty cell, or an object that is no LifeTarget, fails the cast and is skipped, as is a
    // target already dead in the tally book.
    if (beside && !beside->tallyBook.isDeath()) PerformAttack(attackNode, beside, 100);
  }
}

void Actor::PerformAttack(AttackNode& attackNode, LifeTarget* hurter, std::int32_t hurtRatio) {
  attackNode.AddNode(PerformAttackImpact(hurter, atkType(), hurtRatio, 0));
}

void Actor::PerformBulletAttack(AttackNode& attackNode, LifeTarget* hurter,
                                const std::string& bullettPath,
                                const std::string& bulletExplosionPath) {
  // The damage is planned now, and each hit is filed with the shot under the one it strikes.
  auto shot = NodePool::GetNode<MobBulletNode>();
  shot->SetBullet(bullettPath, bulletExplosionPath, false, ActorPlace::center);
  // A piercing shot flies its full range and tests each cell on the way. The chosen target gets no
  // special treatment: it is hit only if it is found on that line.
  if (canBulletThrough) {
    const MoveDirection dir = Utils::ToSpriteDirection(hurter->position() - position());
    const int range = attackRange();
    shot->SetBulletPath(position(), CellAhead(dir, range), bulletPos(), MobBulletNode::kHeight);
    ISceneObjMap* map = ISceneObjMap::Current();
    const auto d = static_cast<std::size_t>(dir) & 3;
    // Starts at 1 to leave out the shooter's cell. With range 3 from (2, 2) and dX 1, the cells
    // are (3, 2), (4, 2) and (5, 2).
    for (int i = 1; map && i <= range; ++i) {
      auto* actor = dynamic_cast<Actor*>(map->GetSceneActor(
          tallyBook.curXpos() + i * FindPath::dX[d], tallyBook.curYpos() + i * FindPath::dY[d]));
      // The shot passes over actors of the same camp and those that cannot act, and goes on to the
      // next cell.
      if (!actor || !actor->CanContinueTurn() || actor->targetCamp == targetCamp) continue;
      if (PerformNodePtr hit = PerformAttackImpact(actor, atkType(), 100, 0))
        shot->AddNode(actor, std::move(hit));
    }
  } else {
    shot->SetBulletPath(
        position(),
        Utils::CoordinationToPoint(hurter->tallyBook.curXpos(), hurter->tallyBook.curYpos()),
        bulletPos(), MobBulletNode::kHeight);
    if (PerformNodePtr hit = PerformAttackImpact(hurter, atkType(), 100, 0))
      shot->AddNode(hurter, std::move(hit));
  }
  attackNode.AddNode(std::move(shot));
}

void Actor::PerformThunderAttack(AttackNode& attackNode, LifeTarget* hurter) {
  // In sequence, so the strike is shown only once the bolt has finished.
  auto sequence = NodePool::GetNode<SequenceNode>();
  auto bolt = NodePool::GetNode<ThunderBulletNode>();
  bolt->SetBulletPath(hurter, actorInfo ? actorInfo->bullettPath() : std::string());
  sequence->AddNode(std::move(bolt));
  sequence->AddNode(PerformAttackImpact(hurter, atkType(), 100, 0));
  attackNode.AddNode(std::move(sequence));
}

PerformNodePtr Actor::PerformAttackImpact(LifeTarget* hurter, PropertyAtkType type,
                                          std::int32_t hurtRatio, std::int32_t addhurt) {
  if (!hurter) return nullptr;
  return ImpactHooks::Strike(*this, *hurter, type, hurtRatio, addhurt);
}

PerformNodePtr Actor::PerformDamage(Actor* attacker, PropertyAtkType atktype,
                                    std::int32_t damgevalue, std::int32_t size, bool isCritical) {
  return ImpactHooks::Damage(*this, attacker, atktype, damgevalue, size, isCritical);
}

// Shows the number over the head and changes the planned hit points at once. Further effects run
// in parallel with the text.
PerformNodePtr Actor::PerformHp(std::int32_t hpValue, HurtText::TextColorType color,
                                HurtText::MoveType movetype, std::int32_t size) {
  auto parallel = NodePool::GetNode<ParallelNode>();
  auto text = NodePool::GetNode<HeadTextNode>();
  text->SetHurtValue(this, hpValue, color, movetype, size);
  parallel->AddNode(std::move(text));
  // Added in 64 bits and clamped, so extreme values stop at the limit instead of wrapping:
  // 2000000000 + 200000000 becomes 2147483647.
  tallyBook.set_curHp(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{tallyBook.curHp()} + hpValue, INT32_MIN, INT32_MAX)));
  // Only a loss can break a BingDong buff, and each such buff gets its own roll. The walk uses an
  // index and reads the size anew, so it stays valid if planning a removal changes the list.
  if (hpValue < 0) {
    for (std::size_t i = 0; i < buffImpacts.size(); ++i) {
      BuffImpact* buff = buffImpacts[i].get();
      if (buff->buffStatus() != BuffStatus::BingDong) continue;
      if (GameUtils::Random(0, 100) <= ImpactHooks::kFreezeBreak)
        parallel->AddNode(PerformRemoveBuff(nullptr, buff->buffID(), 1));
    }
  }
  // Tested after the new value is set, so the blow that brings the planned hit points down also
  // adds the death.
  if (tallyBook.isDeath()) parallel->AddNode(PerformDeath(nullptr));
  return parallel;
}

PerformNodePtr Actor::PerformDeath(Actor* attacker) { return ImpactHooks::Death(*this, attacker); }

PerformNodePtr Actor::PerformKillImpact(LifeTarget* hurter) {
  return hurter ? ImpactHooks::Kill(*this, *hurter) : nullptr;
}

PerformNodePtr Actor::PerformActorDieImpact(Actor* dier) {
  return dier ? ImpactHooks::ActorDie(*this, *dier) : nullptr;
}

PerformNodePtr Actor::PerformAddBuff(Actor* maker, std::int32_t buffID, std::int32_t releaseTarget,
                                     const AttributeProtectSet* ex, const BuffParams* param) {
  return ImpactHooks::AddBuff(*this, maker, buffID, releaseTarget, ex, param);
}

PerformNodePtr Actor::PerformRemoveBuff(Actor* maker, std::int32_t buffID,
                                        std::int32_t releaseTarget) {
  return ImpactHooks::RemoveBuff(*this, maker, buffID, releaseTarget);
}

PerformNodePtr Actor::PerformUseItem(const BagItemData& itemdata) {
  return ImpactHooks::UseItem(*this, itemdata);
}

// Searches from the planned cell, so after a planned move it looks from the destination. Sleepers
// are not chosen.
Actor* Actor::GetAttackTarget() {
  return FindAttackTarget(tallyBook.curXpos(), tallyBook.curYpos(), false);
}

Actor* Actor::AttackNearlyTarget(std::vector<XyNode>& path) {
  // With no enemy near, the search would test every cell in its reach for nothing.
  if (!CombatUtils::MayFindAttackTarget(this, tallyBook.curXpos(), tallyBook.curYpos(),
                                        FindPath::kRange, false)) {
    // Cleared so that the caller sees no route, rather than one left from an earlier search.
    path.clear();
    return nullptr;
  }
  return SearchNearly(
      path, [this](const XyNode& cell) { return FindAttackTarget(cell.x, cell.y, false); });
}

Actor* Actor::CloseNearlyTarget(std::vector<XyNode>& path) {
  ISceneObjMap* map = ISceneObjMap::Current();
  // Seeks a cell with an actor on it, where AttackNearlyTarget seeks a cell from which an enemy
  // can be attacked.
  return SearchNearly(path, [map](const XyNode& cell) {
    return map ? dynamic_cast<Actor*>(map->GetSceneActor(cell.x, cell.y)) : nullptr;
  });
}

// Finds a route from the planned cell to a cell that targetAt accepts, and returns what it found
// there. On failure the path is empty and the result null.
Actor* Actor::SearchNearly(std::vector<XyNode>& path,
                           const std::function<Actor*(const XyNode&)>& targetAt) {
  path.clear();
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map) return nullptr;
  Actor* found = nullptr;
  auto isTarget = [&](const XyNode& cell) {
    // Keeps the answer of the latest test. It belongs to the returned path because the search is
    // expected to end at the first cell accepted, so the test must not be run again afterwards.
    found = targetAt(cell);
    return found != nullptr;
  };
  auto canWalk = [&](const XyNode& cell) { return map->CanWalk(this, cell.x, cell.y); };
  auto result =
      FindPath::Find(tallyBook.curXpos(), tallyBook.curYpos(), moveDir(), isTarget, canWalk);
  if (!result) return nullptr;
  path = std::move(*result);
  return found;
}

}  // namespace varnos
