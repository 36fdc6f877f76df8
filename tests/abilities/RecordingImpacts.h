/*
 * Lets a test see which effect hooks fire, in what order and with what damage. The node-returning
 * hooks all go through one method, which writes to the log and then looks up an optional reply.
 * The helper functions append such an effect to an actor and hand back a reference, through which
 * the test sets the damage change or the replies. The log is held by reference, so it must outlive
 * the last hook call.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityImpact.h"
#include "abilities/BuffImpact.h"
#include "actors/Actor.h"
#include "data/team/BuffInfo.h"

namespace varnos::testing {

// Effects that write every hook call to a shared log ("T.a1 OnHurt 95": owner and effect tag,
// hook, damage value where there is one). A damage hook adds its `delta` to the value; a hook
// named in `replies` hands back the node the function makes.
struct HookLog {
  std::vector<std::string> calls;
  void Add(const std::string& tag, const std::string& hook) { calls.push_back(tag + " " + hook); }
  void Add(const std::string& tag, const std::string& hook, const DamageValue& d) {
    calls.push_back(tag + " " + hook + " " + std::to_string(d.damageValue));
  }
};

// Base must declare every hook overridden here with the same signature, or that instantiation does
// not compile.
template <class Base>
class Recording : public Base {
 public:
  Recording(HookLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

  // Added in both ReCalculateDamage and OnHurt, so a blow that runs both hooks on this effect is
  // changed twice.
  std::int32_t delta = 0;
  // Keyed by the bare hook name, such as "OnKill". The function runs at each call of that hook, so
  // it can make a new node every time.
  std::map<std::string, std::function<PerformNodePtr()>> replies;

  PerformNodePtr OnEnterRound() override { return Say("OnEnterRound"); }
  PerformNodePtr OnStartAttack(LifeTarget*) override { return Say("OnStartAttack"); }
  PerformNodePtr OnCritical(LifeTarget*, DamageValue d) override { return Say("OnCritical", &d); }
  PerformNodePtr OnHitTarget(LifeTarget*) override { return Say("OnHitTarget"); }
  PerformNodePtr OnStartHurt(LifeTarget*) override { return Say("OnStartHurt"); }
  PerformNodePtr ReCalculateDamage(LifeTarget*, DamageValue& d) override {
    // Logged before the change, so the entry shows the value as it came in: 95 with a delta of 5
    // logs 95 and passes 100 on.
    PerformNodePtr n = Say("ReCalculateDamage", &d);
    d.damageValue += delta;
    return n;
  }
  PerformNodePtr OnHurt(LifeTarget*, DamageValue& d) override {
    PerformNodePtr n = Say("OnHurt", &d);
    d.damageValue += delta;
    return n;
  }
  PerformNodePtr OnEndHitTarget(LifeTarget*, DamageValue d) override {
    return Say("OnEndHitTarget", &d);
  }
  PerformNodePtr OnKill(LifeTarget*) override { return Say("OnKill"); }
  PerformNodePtr OnDodge(LifeTarget*) override { return Say("OnDodge"); }
  PerformNodePtr OnDeath(LifeTarget*) override { return Say("OnDeath"); }
  PerformNodePtr OnEndAttack(LifeTarget*) override { return Say("OnEndAttack"); }
  PerformNodePtr OnMove() override { return Say("OnMove"); }
  PerformNodePtr OnUseItem(const BagItemData&) override { return Say("OnUseItem"); }
  PerformNodePtr OnExitRound() override { return Say("OnExitRound"); }

 protected:
  PerformNodePtr Say(const std::string& hook, const DamageValue* d = nullptr) {
    if (d)
      log_.Add(tag_, hook, *d);
    else
      log_.Add(tag_, hook);
    // A lookup with find adds no entry for an unknown hook; operator[] would insert an empty
    // function, and calling that throws.
    auto it = replies.find(hook);
    return it == replies.end() ? nullptr : it->second();
  }

  HookLog& log_;
  std::string tag_;
};

class RecordingAbility : public Recording<AbilityImpact> {
 public:
  using Recording::Recording;
  std::int32_t extraTurns = 0;
  std::int32_t StartAttackCount() override { return extraTurns; }
  PerformNodePtr OnActorDie(Actor*) override { return Say("OnActorDie"); }
  PerformNodePtr OnDeDodge(LifeTarget*) override { return Say("OnDeDodge"); }
  PerformNodePtr OnDeCritical(Actor*, DamageValue d) override { return Say("OnDeCritical", &d); }
};

using RecordingBuff = Recording<BuffImpact>;

// Appends a recording ability effect to the actor.
inline RecordingAbility& AddRecordingAbility(Actor& actor, HookLog& log, const std::string& tag) {
  auto impact = std::make_unique<RecordingAbility>(log, tag);
  impact->SetActor(&actor);
  // Taken before the move, which leaves impact null. The object itself does not move, so the
  // reference holds until the actor's list drops the effect.
  RecordingAbility& ref = *impact;
  actor.abilityImpacts.push_back(std::move(impact));
  return ref;
}

// Appends a recording buff over a sample buff row to the actor.
inline RecordingBuff& AddRecordingBuff(Actor& actor, HookLog& log, const std::string& tag,
                                       std::int32_t buffId = 2970) {
  auto buff = std::make_unique<RecordingBuff>(log, tag);
  buff->SetBuffInfo(BuffInfo::NewBuffInfo(buffId), &actor, nullptr);
  RecordingBuff& ref = *buff;
  actor.buffImpacts.push_back(std::move(buff));
  return ref;
}

}  // namespace varnos::testing
