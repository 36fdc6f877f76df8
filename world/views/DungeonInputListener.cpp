/*
 * Remembers the partner carried by an event record and asks the window manager for the tips window
 * of a scene object.
 */
#include "world/views/DungeonInputListener.h"

#include "actors/Actor.h"
#include "core/events/EventArgs.h"
#include "ui/window/UIManager.h"

namespace varnos {

void DungeonInputListener::OnPartnerPosition(const EventArgs* e) {
  if (auto* one = dynamic_cast<const EventArgs1<PartnerInfo*>*>(e)) mTargetPartner = one->param1;
}

void DungeonInputListener::OnInteractiveActor(SceneObj* obj) {
  UIManager* ui = UIManager::TryGetInstance();
  if (!ui) return;
  // An object that is no Actor casts to null, and the window is still opened with that null.
  auto* actor = dynamic_cast<Actor*>(obj);
  ui->OpenWindowByName("ActorTipsWindow", MyWindow::ParamList{actor}, false);
}

}  // namespace varnos
