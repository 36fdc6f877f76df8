#pragma once

#include "platform/base/Ref.h"
#include "world/objects/SceneObj.h"
#include "world/views/InputListener.h"

namespace varnos {

class PartnerInfo;
struct EventArgs;

// A map input of dungeons that nothing creates: it remembers the partner an event names and
// opens an actor's tips.
class DungeonInputListener : public InputListener {
 public:
  explicit DungeonInputListener(SceneObj* hero) : player(hero) {}

  engine::Ref<SceneObj> player;
  bool filterEvent = false;
  PartnerInfo* mTargetPartner = nullptr;

  void Update() override {}
  void ClickPoint(int /*x*/, int /*y*/) {}
  // A one-value record holding a partner makes it the target; other records are ignored.
  void OnPartnerPosition(const EventArgs* e);
  // The tips of an actor, or the tips window without one.
  void OnInteractiveActor(SceneObj* obj);
};

}  // namespace varnos
