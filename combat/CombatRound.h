#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "abilities/perform/ThingNode.h"
#include "actors/ActorRoundData.h"
#include "actors/AttackTargetCamp.h"
#include "combat/ServerCheckInfo.h"
#include "core/MoveDirection.h"
#include "core/events/EventListener.h"
#include "data/team/PropertyName.h"
#include "platform/objects/PerRuntime.h"
#include "world/manager/IMapRound.h"

namespace varnos {

class Actor;
class BagItemData;
class Flamethrower;
class ParallelNode;
class SceneObj;
struct EventArgs;

// The turn controller of a loaded map. The player's operation starts the round of the player's
// side; then the scene objects near the hero act, then the round ends, then the enemy camp acts,
// and the player is due again. Each camp's round is planned at once (every outcome booked in the
// ledgers) into one tree that the controller's ThingNode plays over the following frames; the
// next step of the cycle runs when it has finished, or when it has run longer than
// kRoundTimeout seconds of game time (a presentation that never ends is cut off, logged, and
// the game goes on). Installs itself as the map's current round while it lives. Main thread
// only.
class CombatRound final : public IMapRound {
 public:
  // The longest a round's tree may play.
  static constexpr float kRoundTimeout = 10.0f;
  // Empty automatic-combat searches after which automatic combat is switched off.
  static constexpr std::int32_t kAotoGiveUp = 11;
  static constexpr float kAotoRetry = 0.5f;

  // Run first at every round end of a glory-war map: the glory war's orders that waited for the
  // player's turn take effect there. The glory-war feature installs it.
  static inline engine::PerRuntime<std::function<void()>> gloryWarRoundEnd;

  explicit CombatRound(bool isGameSatrt);
  ~CombatRound() override;
  CombatRound(const CombatRound&) = delete;
  CombatRound& operator=(const CombatRound&) = delete;

  void Destroy();
  // Each frame from the map stage.
  void OnUpdate();
  void StartRound(AttackTargetCamp camp);
  // Nothing is playing.
  bool CanExecuteMoveOrItem() const;
  bool IsPlayerOperation() const override;
  std::int32_t nowRound() const override { return mNowRound; }
  std::int32_t myround() const override { return serverCheckInfo.myround; }
  std::int32_t otherround() const override { return serverCheckInfo.otherround; }
  AttackTargetCamp nowTargetCamp() const { return mNowTargetCamp; }
  void set_nowTargetCamp(AttackTargetCamp camp) { mNowTargetCamp = camp; }
  std::int32_t aotoFreeCount() const { return mAotoFreeCount; }
  const ThingNode& thingNode() const { return mThingNode; }

  // Records the hero's operation and starts the round of the player's side.
  void OnOperateType(OperateType type, std::int32_t parama, std::int32_t paramb,
                     std::shared_ptr<const BagItemData> itemData, SceneObj* obj,
                     std::int32_t result);
  const ActorRoundData* GetActorRoundData(const Actor* actor) const;

  // The input handlers (subscribed by the constructor).
  void OnDirectionOp(MoveDirection dir);
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void OnTalkNpc(const EventArgs* e);
  void OnUseItem(const EventArgs* e);
  void OnAttack(const EventArgs* e);
  void OnLiveSkill(const EventArgs* e);

  ServerCheckInfo serverCheckInfo;

 private:
  enum class Step { None, PartnerScene, FamScene, RoundEnd };

  void StartActorRound(Step next);
  PerformNodePtr ExecuteActor();
  void OnActorRoundData(Actor& actor, const ActorRoundData& data);
  void ExecutePartnerScene();
  // At a cycle's start (its first member's round 0), the first maxCount members of each group
  // of one kind by their fresh random values are active, the rest not.
  static void ChooseFlamethrowers(std::vector<std::vector<Flamethrower*>>& groups);
  PerformNodePtr ExecuteMapCondition();
  void ExecuteFamScene();
  void OnRoundEnd();
  void OnAotoCombat();
  // The tree plays; `next` follows it (at once for no tree).
  void Play(PerformNodePtr tree, Step next);
  void RunStep(Step step);
  // The resource in front of the hero that the team can gather raises the life-skill event.
  static bool AotoLiveSkill(int layer);

  AttackTargetCamp mNowTargetCamp = AttackTargetCamp::partner;
  std::int32_t mNowRound = 0;
  EventListener mEventListener;
  ThingNode mThingNode;
  std::map<const Actor*, std::unique_ptr<ActorRoundData>> mDicRoundData;
  std::vector<Actor*> mListRoundActor;
  std::int32_t mShowNCount = 0;
  std::int32_t mAotoFreeCount = 0;
  // The step after the tree that plays, its generation (a cut-off tree's step never runs
  // twice) and how long the tree has played.
  Step mPending = Step::None;
  std::uint32_t mGeneration = 0;
  float mPlayTime = 0;
  std::int64_t mAotoTimer = 0;
  bool mSubscribed = false;
};

}  // namespace varnos
