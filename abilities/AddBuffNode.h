#pragma once

#include <cstdint>
#include <optional>

#include "abilities/BuffImpact.h"
#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"

namespace varnos {

// Applies a planned buff to its actor, then takes the provisional stack the planning booked off
// the actor's ledger: from now on the real buff carries it. Finishes in its first step.
class AddBuffNode : public PerformNode {
 public:
  // `set` and `hashParam` may be none; both are copied.
  void SetBuffInfo(Actor* actor, Actor* maker, std::int32_t buff, const AttributeProtectSet* set,
                   const BuffParams* hashParam);
  Actor* actor() const { return actor_.get(); }
  Actor* maker() const { return maker_.get(); }
  std::int32_t buffId() const { return buffId_; }
  const BuffParams* hashParam() const { return hashParam_ ? &*hashParam_ : nullptr; }
  void ResetData() override;

 protected:
  ActionResult OnExcute() override;

 private:
  SceneObjRef<Actor> actor_;
  SceneObjRef<Actor> maker_;
  std::int32_t buffId_ = 0;
  std::optional<AttributeProtectSet> exSet_;
  std::optional<BuffParams> hashParam_;
};

}  // namespace varnos
