#pragma once

#include <vector>

#include "abilities/AbilityImpact.h"
#include "abilities/ActorMoveWatch.h"
#include "abilities/SceneObjRef.h"
#include "platform/base/Ref.h"

namespace varnos {

class ParticleCtrl;

// An aura: the owner gives the buff buffID to every actor around it (camp filter rateParam,
// range kind roundParam, range intParam) and takes it back from those that leave, looking again
// at each of its round starts and whenever any actor of the map changes its cell. The aura's
// effect stands under the owner while the ability lasts.
class GuangHuanImpact : public AbilityImpact {
 public:
  static constexpr const char* kEffect = "guanHuan1";

  void OnAbilityActive() override;
  void OnAbilityDisable() override;
  PerformNodePtr OnEnterRound() override;

  // The actors that hold the aura's buff now.
  std::vector<Actor*> holders() const;

 protected:
  // The actors that should hold the buff now.
  virtual std::vector<Actor*> CurrentSet() const;

 private:
  void Refresh();

  // Held for one life of each actor, so that a destroyed or reused actor is simply forgotten.
  std::vector<SceneObjRef<Actor>> mListActor;
  engine::Ref<ParticleCtrl> mParticle;
  ActorMoveWatch mWatch;
};

}  // namespace varnos
