#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"
#include "actors/NPC.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class GameEventInfo;

// Talking to an NPC outside combat: its pending game event's dialog, else its normal dialog,
// else its task dialog, else none; then the hero and the NPC face each other. Finishes in its
// first step.
class DialogToNPCNode : public PerformNode {
 public:
  // Opens the NPC dialog window for the NPC with the game event (may be none) and the dialog,
  // and carries out the option the player picks; installed by the dialog feature. Without it
  // nothing opens.
  using OpenDialog =
      std::function<void(NPC* npc, std::shared_ptr<GameEventInfo> event, std::int32_t dialogID)>;
  static inline engine::PerRuntime<OpenDialog> openDialog;

  void SetNpc(Actor* actor, NPC* npc);
  Actor* actor() const { return actor_.get(); }
  NPC* npc() const { return npc_.get(); }
  void ResetData() override;

 protected:
  void OnEnter() override;

 private:
  SceneObjRef<Actor> actor_;
  SceneObjRef<NPC> npc_;
};

}  // namespace varnos
