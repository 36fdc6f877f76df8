#pragma once

#include "abilities/SceneObjRef.h"
#include "features/guide/GuideLeadStep.h"

namespace varnos {

class NPC;
struct EventArgs;

// Leads the hero straight towards the NPC on the row's cell, then points at the operate button;
// done when the hero talks to that NPC. It closes when no NPC stands there any more.
class GuideNpcTalk : public GuideLeadStep {
 public:
  using GuideLeadStep::GuideLeadStep;

  bool CanShow() override;
  bool CanClose() override { return !mNpc.get(); }
  engine::Transform* GetGuideTransform() override;

  NPC* npc() const { return mNpc.get(); }

 protected:
  void OnShow() override;

 private:
  void OnRound(const EventArgs* /*record*/) { DelayedRefresh(); }
  void OnTalkNpc(const EventArgs* record);

  SceneObjRef<NPC> mNpc;
};

}  // namespace varnos
