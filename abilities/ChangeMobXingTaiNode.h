#pragma once

#include <cstdint>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Mob.h"

namespace varnos {

// A mob changes form: it becomes another mob row, with that row's buffs and hit-point bar.
// Finishes in its first step.
class ChangeMobXingTaiNode : public PerformNode {
 public:
  void SetMob(Mob* mob, std::int32_t configID);
  Mob* mob() const { return mMob.get(); }
  std::int32_t mobID() const { return mMobID; }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<Mob> mMob;
  std::int32_t mMobID = 0;
};

}  // namespace varnos
