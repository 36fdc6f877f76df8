/*
 * Gathers what the dialog window needs, including a choice handler made for this NPC, and opens
 * the window through the UI manager.
 */
#include "actors/NpcDialog.h"

#include <any>
#include <string>

#include "actors/NPC.h"
#include "core/base/Debuger.h"
#include "ui/window/UIManager.h"

namespace varnos {

void NpcDialog::OnNpcDialog(NPC* npc, std::shared_ptr<GameEventInfo> gameEvent,
                            std::int32_t dialogId) {
  if (!npc) {
    Debuger::LogError("OnNpcDialog without an NPC, dialog " + std::to_string(dialogId));
    return;
  }
  OptionHandler handler;
  // Both the slot and the function in it may be empty, and calling an empty std::function would
  // throw.
  if (const Dispatcher* dispatcher = optionDispatcher.find(); dispatcher && *dispatcher)
    handler = (*dispatcher)(npc);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // std::any_cast needs the exact type, so order and types here must match what the window reads.
  ui->OpenWindowByName(kDialogWindow,
                       UIManager::ParamList{std::any(npc->npcInfo), std::any(std::move(gameEvent)),
                                            std::any(dialogId), std::any(std::move(handler))},
                       false);
}

}  // namespace varnos
