/*
 * Connects dialogs and guide to the rest of the program through replaceable callbacks. Install
 * sets them all and registers the guide manager.
 */
#include "features/guide/GuideFeature.h"

#include <memory>

#include "abilities/DialogToNPCNode.h"
#include "actors/NpcDialog.h"
#include "data/GameDataManager.h"
#include "features/guide/GuideManager.h"
#include "features/guide/NpcOptionDispatcher.h"

namespace varnos {

void GuideFeature::Install() {
  NpcDialog::optionDispatcher = [](NPC* npc) { return NpcOptionDispatcher::Make(npc); };
  DialogToNPCNode::openDialog = [](NPC* npc, std::shared_ptr<GameEventInfo> event,
                                   std::int32_t dialogID) {
    NpcDialog::OnNpcDialog(npc, std::move(event), dialogID);
  };
  GuideManager::Register();
  GameDataManager::guideUpdate = [] {
    // Looked up on each tick, because the manager may be absent or replaced between ticks.
    if (GuideManager* guide = GuideManager::Instance()) guide->OnUpdate();
  };
}

}  // namespace varnos
