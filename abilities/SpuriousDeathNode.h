#pragma once

#include <cstdint>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"

namespace varnos {

// Falling into feigned death for a number of rounds, or rising from it. The death planning
// singles these nodes out by their name. Finishes in its first step.
class SpuriousDeathNode : public PerformNode {
 public:
  void SetActor(Actor* actor, bool isDie, std::int32_t round);
  Actor* actor() const { return actor_.get(); }
  bool isDie() const { return isDie_; }
  std::int32_t round() const { return round_; }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<Actor> actor_;
  bool isDie_ = false;
  std::int32_t round_ = 0;
};

}  // namespace varnos
