#pragma once

#include "abilities/IBombExplod.h"
#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "world/objects/SceneObj.h"

namespace varnos {

// Sets a bomb off: its first step calls the bomb's blast and finishes. A bomb that left the map
// meanwhile does nothing.
class BombNode : public PerformNode {
 public:
  // The bomb, a scene object that implements IBombExplod; set by the bomb's round.
  SceneObjRef<SceneObj> bomb;

  void ResetData() override;

 protected:
  ActionResult OnExcute() override;
};

}  // namespace varnos
