/*
 * Finds the NPC on the step's cell, leads to the cell itself, and reports arrival when a talk
 * event names an NPC standing there. A combat round only asks for a refresh.
 */
#include "features/guide/GuideNpcTalk.h"

#include "actors/NPC.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

namespace {
constexpr int kActorLayer = 3;
}

bool GuideNpcTalk::CanShow() {
  if (!MainScreenReady()) return false;
  const TileMapManager* map = TileMapManager::current();
  if (auto* npc = map ? dynamic_cast<NPC*>(map->GetRealSceneObj(kActorLayer, mLx, mLy)) : nullptr)
    mNpc = SceneObjRef<NPC>(npc);
  return mNpc.get() != nullptr;
}

void GuideNpcTalk::OnShow() {
  RegisterEvent(GeneratorType::CombatRound, {this, &GuideNpcTalk::OnRound});
  RegisterEvent(GeneratorType::TalkNpc, {this, &GuideNpcTalk::OnTalkNpc});
  GuideLeadStep::OnShow();
}

engine::Transform* GuideNpcTalk::GetGuideTransform() {
  return LeadTo(mLx, mLy, kOperateButton, true);
}

void GuideNpcTalk::OnTalkNpc(const EventArgs* record) {
  const auto* args = dynamic_cast<const EventArgs1<NPC*>*>(record);
  const NPC* npc = args ? args->param1 : nullptr;
  // Matched by cell, not against mNpc, so another NPC object standing on that cell completes the
  // step too.
  if (npc && npc->xPos() == mLx && npc->yPos() == mLy) SetArrive();
}

}  // namespace varnos
