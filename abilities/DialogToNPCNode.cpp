/*
 * Picks a dialog for the NPC and passes it to the installed openDialog callback, then turns the
 * two towards each other and has the NPC replace its sprite. OnEnter does all of this and sets the
 * result itself.
 */
#include "abilities/DialogToNPCNode.h"

#include <string>

#include "core/base/Debuger.h"
#include "data/team/GameEventInfo.h"

namespace varnos {

void DialogToNPCNode::SetNpc(Actor* actor, NPC* npc) {
  actor_ = actor;
  npc_ = npc;
}

void DialogToNPCNode::ResetData() {
  PerformNode::ResetData();
  actor_.reset();
  npc_.reset();
}

void DialogToNPCNode::OnEnter() {
  NPC* npc = npc_.get();
  // Without an NPC there is nobody to talk to, which counts as done and not as a failure.
  if (!npc) {
    SetActionResult(ActionResult::Success);
    return;
  }
  Debuger::Log("  DialogToNPC  = " + std::to_string(npc->npcID()));
  const OpenDialog* open = openDialog.find();
  auto Open = [&](std::shared_ptr<GameEventInfo> event, std::int32_t dialog) {
    if (open && *open) (*open)(npc, std::move(event), dialog);
  };
  // A pending event wins whatever its dialog id is; the NPC's own dialogs are tried only without
  // one.
  if (std::shared_ptr<GameEventInfo> event = npc->GetGameEvent()) {
    // The id is read before the move, because the order in which call arguments are evaluated is
    // not fixed and event could already be empty.
    std::int32_t dialog = event->dialogID();
    Open(std::move(event), dialog);
  } else if (npc->npcInfo && npc->npcInfo->normalDialogID() >= 1) {
    Open(nullptr, npc->npcInfo->normalDialogID());
  } else if (npc->npcInfo && npc->npcInfo->taskDialogID() > 0) {
    Open(nullptr, npc->npcInfo->taskDialogID());
  }
  if (Actor* hero = actor_.get()) {
    hero->FaceToObj(npc);
    npc->FaceToObj(hero);
  }
  npc->ReplaceSprite();
  SetActionResult(ActionResult::Success);
}

}  // namespace varnos
