#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/perform/PerformNode.h"
#include "actors/ActorModel.h"
#include "actors/AttackTargetCamp.h"
#include "actors/FindingPathState.h"
#include "data/tables/AttackType.h"
#include "data/tables/BuffRoundType.h"
#include "data/tables/BuffStatus.h"
#include "data/tables/ModelType.h"
#include "data/tables/MoveType.h"
#include "data/team/ActorInfo.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "world/grid/XyNode.h"
#include "world/objects/ActorPlace.h"

namespace varnos {

class AbilityImpact;
class ActorRoundData;
class AttackNode;
class BagItemData;
class BuffImpact;
class BuffInfo;
class CombinInfo;
class ParticleCtrl;
class SequenceNode;
class SpriteCanvas;
class UIName;

// A character on the map that takes part in combat; the hero, mobs and NPCs derive from it. Its
// data side is its info record (set by the subclass before creation), from which it reads its
// model row, attributes, properties and abilities. It holds the effects of its abilities and
// its buffs, walks paths, shows effects, a weapon, its head display and its sleep, and fills
// its save record. The map creates it, calls OnUpdate every frame, saves and destroys it; the
// combat round plans its turns through the fields and hooks of its turn (maxTurnCount ..
// turnSequenceNode, ExecuteTurn, OnExitRound, OnNormalMoveAI). Main thread only.
class Actor : public ActorModel {
 public:
  // The walking speed of every actor in world units per second.
  static constexpr float moveSpeed = 9.0f;
  static constexpr std::string_view kShadowCollection = "newsence";
  static constexpr std::string_view kHurtEffect = "Prefabs/Effect/HurtEffect1";
  static constexpr std::string_view kDeathEffect = "Prefabs/Effect/DeathEffect";
  static constexpr std::string_view kWeaponRoot = "Weapon/";
  using BuffParams = std::map<std::string, std::int32_t>;

  Actor();
  ~Actor() override;

  engine::Action<BuffImpact*, bool> actionBuffChange;
  // The data side; kept alive by the actor while it is set.
  std::shared_ptr<ActorInfo> actorInfo;
  std::vector<std::unique_ptr<AbilityImpact>> abilityImpacts;
  std::vector<std::unique_ptr<BuffImpact>> buffImpacts;
  // Rounds of feigned death left; above 0 while feigning.
  std::int32_t spuriousDeathRound = 0;
  // The actor's projectiles pierce every actor on their line.
  bool canBulletThrough = false;
  // Factor on moveSpeed.
  float speedScale = 1.0f;
  AttackTargetCamp targetCamp = AttackTargetCamp::partner;
  // The turns of the current round and their node sequence (planned by the combat round).
  std::int32_t maxTurnCount = 0;
  std::int32_t nowTurnCount = 0;
  std::unique_ptr<SequenceNode> turnSequenceNode;
  // A counter that item projectile chains keep on the actor.
  std::int32_t intParam = 0;

  // ---- creation and save ----
  // The canvas by the model type of the row; when none could be made the actor stands without
  // one, logged with its row and what the row lacks.
  void CreateActor();
  CanvasRender* GetCanvas(SpriteTileMap* tileMap) override;
  // What keeps the actor without a canvas, naming its row.
  std::string NoModelText() const;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  // Each frame, from the map.
  void OnUpdate() { Update(); }

  // ---- hit points and properties ----
  std::int32_t hp() const override;
  void set_hp(std::int32_t value) override;
  bool isDie() const { return hp() < 1; }
  void ResetTallyBook() override;
  std::int32_t GetPartProperty(PropertyType type, PropertyPart part) const override;
  void OnPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) override;
  void OnActorAttributeChange(ActorInfo* info, PropertyName name, std::int32_t old,
                              std::int32_t value);
  // The ledger is not dead and, unless ignoreSleep, not asleep.
  bool CanBeAttack(bool ignoreSleep) const;
  // Shown (a canvas), and neither dead nor feigning death in the ledger.
  bool CanContinueTurn() const;
  std::int32_t configID() const;
  PropertyAtkType atkType() const;
  AttackType attackType() const;
  MoveType moveType() const;
  std::int32_t attackRange() const;
  std::int32_t race() const;
  std::int32_t weaponType() const;
  ModelType modelType() const;

  // ---- ability effects ----
  void OnAbilityInfoUpdate(AbilityInfo* info, bool added);
  void AddImpact(const std::shared_ptr<AbilityInfo>& abilityInfo);
  void RemoveImpact(const AbilityInfo* abilityInfo);
  AbilityImpact* FindAbilityImpact(const AbilityInfo* abilityInfo) const;
  AbilityImpact* GetAbilityImpact(std::int32_t configID) const;

  // ---- buffs ----
  // Stacks a buff of that id that stacks (its rounds restart), else adds a new one; nullptr
  // when the row is missing (or the buff of that id that does not stack, when there is one).
  BuffImpact* AddBuff(Actor* releaseActor, std::int32_t buffId,
                      const AttributeProtectSet* exSet = nullptr,
                      const BuffParams* hashParam = nullptr);
  // A buff over an existing record, not added to the info's list.
  BuffImpact* AddBuff(const std::shared_ptr<BuffInfo>& buffInfo, const AttributeProtectSet* exSet,
                      const BuffParams* hashParam);
  void RemoveBuff(BuffImpact* buffImpact);
  void RemoveBuff(std::int32_t id);
  void RemoveAllBuff();
  void RemoveBuffByType(std::int32_t buffType);
  BuffImpact* FindBuffImpact(std::int32_t id) const;
  BuffImpact* GetBuff(std::int32_t id) const { return FindBuffImpact(id); }
  BuffImpact* GetBuffByType(std::int32_t buffType) const;
  bool HasBuff(BuffStatus status) const;
  bool HasBuff(std::int32_t id) const { return FindBuffImpact(id) != nullptr; }
  bool HasBuffType(std::int32_t buffType) const { return GetBuffByType(buffType) != nullptr; }
  bool HasBuffType(const std::vector<std::int32_t>& buffTypes) const;
  bool HasNegativeBuff() const;
  // The real stacks of the buff plus the ledger's provisional ones.
  std::int32_t GetBuffOverlay(std::int32_t buffID) const;
  // Counts one round of every buff counted on `type`; a buff whose rounds are up is removed.
  void OnTurnBuff(BuffRoundType type);
  virtual void OnAddBuff(BuffImpact* buff);
  virtual void OnRemoveBuff(BuffImpact* buff);

  // ---- model, animation, effects ----
  virtual std::string GetAttackAni() const { return "attack01"; }
  engine::Vector3 headPoint() const override;
  engine::Vector3 bulletPos() const;
  float actorHight() const;
  ParticleCtrl* ShowEffect(ActorPlace place, std::string_view name, bool attach) override;
  ParticleCtrl* ShowEffectByPath(float height, std::string_view path, bool attach) override;
  void HideEffect(ParticleCtrl* particle);
  void ShowHurtEffect(HurtText::MoveType moveType);
  void DeadEffect();
  void ShowShadow();
  void RevertShadow();
  // "Weapon/" + name on the model's hand; an empty name takes the weapon off.
  void AddWeapon(const std::string& name);
  void HideWeapon(bool hide);

  // ---- walking ----
  // Starts walking the path (nullptr: no path, the actor only settles at its cell).
  void MoveTo(const std::vector<XyNode>* path);
  bool isMoving() const { return mMovingTo; }
  void set_isMoving(bool value);
  FindingPathState findingPathState() const { return mFindingPathState; }
  // At the cell's centre: the walk ends with Arrive and the actor stands.
  void ToStandOrigin();
  bool IsStandOrigin() const;

  // ---- head display ----
  UIName* uiName() const;
  void ResetHpValue();
  void UpdateCurveHp();

  // ---- sleep and feigned death ----
  bool isSleep() const { return mSleep; }
  void set_isSleep(bool value);
  // The sleep effect follows the sleep state.
  void UpdateSleepEffect();
  virtual void OnSpuriousDeath(std::int32_t /*round*/) {}
  virtual void OnRecoverSpuriousDeath() {}
  // Leaves the map, reports the death to the map and shows the death effect.
  void OnDeath() override;

  // ---- the turn (planned by the combat round) ----
  virtual std::int32_t trackRange() const { return 10; }
  // The blow is struck: the model's attack sound.
  virtual void OnAttack(Actor* target);
  // The recipe that gives a combat item's numbers: a fresh one at level 1 and stage 1.
  virtual std::shared_ptr<CombinInfo> GetCombinInfo(std::int32_t combinID);
  // The scene object's round hook stays in view beside the actor's own round start.
  using SceneObj::OnEnterRound;
  // The round begins for the actor: its turn count (extra turns of its abilities only without
  // an operation and while able to act), its ledger taken from the scene, a new turn sequence
  // and the round-start hooks.
  void OnEnterRound(const ActorRoundData* roundData);
  // The round's turns are planned: the round-end hooks close the sequence.
  virtual void OnExitRound();
  // One turn on its own: an ability may take it; else the attack on the first target in reach;
  // else (no further turns) the normal move.
  virtual void ExecuteTurn();
  virtual void OnNormalMoveAI() {}
  // One attack turn on the target (which may be nothing) appended to the turn sequence.
  virtual void PerformAttackNode(LifeTarget* hurter);
  PerformNodePtr OnStartAttack(LifeTarget* target);
  PerformNodePtr OnEndAttack(LifeTarget* target);
  // The strikes of an attack node: a plain hit, a projectile, a lightning bolt.
  void PerformAttack(AttackNode& attackNode, LifeTarget* hurter, std::int32_t hurtRatio);
  void PerformBulletAttack(AttackNode& attackNode, LifeTarget* hurter,
                           const std::string& bullettPath, const std::string& bulletExplosionPath);
  void PerformThunderAttack(AttackNode& attackNode, LifeTarget* hurter);
  // One hit with the damage formula (nothing on a target already dead in its ledger).
  PerformNodePtr PerformAttackImpact(LifeTarget* hurter, PropertyAtkType atkType,
                                     std::int32_t hurtRatio, std::int32_t addhurt);
  PerformNodePtr PerformDamage(Actor* attacker, PropertyAtkType atktype, std::int32_t damgevalue,
                               std::int32_t size, bool isCritical) override;
  // A plain change; a loss may break the actor's freezes before its death is planned.
  PerformNodePtr PerformHp(std::int32_t hp, HurtText::TextColorType color,
                           HurtText::MoveType movetype, std::int32_t size) override;
  // A feigned death of an ability may avert it once.
  PerformNodePtr PerformDeath(Actor* attacker) override;
  PerformNodePtr PerformKillImpact(LifeTarget* hurter);
  PerformNodePtr PerformActorDieImpact(Actor* dier);
  PerformNodePtr PerformAddBuff(Actor* maker, std::int32_t buffID, std::int32_t releaseTarget,
                                const AttributeProtectSet* ex = nullptr,
                                const BuffParams* param = nullptr);
  PerformNodePtr PerformRemoveBuff(Actor* maker, std::int32_t buffID, std::int32_t releaseTarget);
  PerformNodePtr PerformUseItem(const BagItemData& itemdata);
  // The target's side of a strike: the ability hooks, then the buffs' (hurt), with the rounds
  // they count.
  PerformNodePtr PerformStartHurt(Actor* attacker) override;
  PerformNodePtr PerformHurt(Actor* attacker, DamageValue& damage) override;
  PerformNodePtr PerformDodge(Actor* attacker) override;
  // A target for the actor's own attack from its ledger cell, sleepers excluded; and the paths
  // of the move logic: to the nearest cell to attack from, or to the nearest occupied cell.
  Actor* GetAttackTarget();
  Actor* AttackNearlyTarget(std::vector<XyNode>& path);
  Actor* CloseNearlyTarget(std::vector<XyNode>& path);
  // The actor this one would attack from the cell.
  Actor* FindAttackTarget(int x, int y, bool ignoreSleep);
  // A move to a cell, booked in the ledger (cell and occupancy) with the move hooks; and a path
  // home: from the actor's cell to (ex, ey), nothing when that cell may not be entered or
  // cannot be reached; the path starts with the actor's own cell.
  PerformNodePtr PerformMoveTo(int x, int y);
  // Along a path; the ledger takes its last cell.
  PerformNodePtr PerformMoveTo(const std::vector<XyNode>& path);
  PerformNodePtr PerformMoveAddNode();
  std::optional<std::vector<XyNode>> StartPath(int ex, int ey);
  // Appends a node to the turn sequence (made when missing); nothing is ignored.
  void AppendTurnNode(PerformNodePtr node);
  // The normal move of mobs and NPCs: within `range` (Manhattan) of home it steps toward the
  // nearest cell to attack from, else toward the nearest actor; out of range, already returning
  // or without a way it steps home, healing to full on the way when wounded. A failed engage
  // heals only when healAfterFailedEngage. moveBack is the caller's returning flag.
  void ReturnHomeMoveAI(int range, bool& moveBack, bool healAfterFailedEngage);

 protected:
  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnInit() override;
  void OnDestroy() override;
  virtual void Update() { UpdateMovement(); }
  virtual void OnInitUI();
  virtual void OnSleepChange() { UpdateSleepEffect(); }
  void UpdateMovement();
  // Walking began (true) or ended.
  virtual void OnMovingChange(bool /*moving*/) {}
  // A mini-map icon: the sprite of "newsence" drawn from the map's collection, on the mini-map
  // layer at scale 2, shown while the actor's canvas has a parent, at the actor; and its step.
  SpriteCanvas* ShowMinMapIcon(std::string_view spriteName);
  void FollowMinMapIcon(SpriteCanvas* icon) const;
  // The records of the buffs, for the head display.
  std::vector<const BuffInfo*> BuffInfos() const;
  // The info record's callbacks on and off.
  void SubscribeInfo();
  void UnsubscribeInfo();

  engine::Ref<SpriteCanvas> mCanvasShadow;
  std::vector<engine::Ref<ParticleCtrl>> mListShowEffect;
  engine::Ref<UIName> mUIName;
  engine::Ref<ParticleCtrl> mParticleSleep;
  engine::Ref<ParticleCtrl> mModelParticleCtrl;
  bool mSleep = false;

 private:
  // The weapon type whose blows also strike the two cells beside the target.
  static constexpr std::int32_t kAxe = 5;
  // The centre of the cell `steps` cells from the ledger cell along dir.
  engine::Vector3 CellAhead(MoveDirection dir, int steps) const;
  void StrikeBeside(AttackNode& attackNode, LifeTarget* hurter);
  // The breadth-first search from the ledger cell, the facing first, over cells the actor may
  // enter, to the first cell where targetAt finds an actor.
  Actor* SearchNearly(std::vector<XyNode>& path,
                      const std::function<Actor*(const XyNode&)>& targetAt);
  void StartBuffImpact(std::unique_ptr<BuffImpact> buff, Actor* releaseActor,
                       const BuffParams* hashParam);

  std::int32_t mNodeIndex = 0;
  // A copy of the path being walked.
  std::vector<XyNode> mListPath;
  bool mMovingTo = false;
  FindingPathState mFindingPathState = FindingPathState::Start;
  ActorInfo* mSubscribed = nullptr;
};

}  // namespace varnos
