/*
 * Turns a new press on the map into a tips window. Update takes at most one press a frame, drops
 * it if it belongs to a window and hands the rest to OnTap, which casts a ray through the follow
 * camera and tries the model hit, then the cell under the hit point. Update and ForgetPresses
 * share seenPresses_ through NewPress, so a press taken by one is gone for the other. Indicator
 * stands apart from the taps and places a pooled effect on a cell.
 */
#include "world/views/TownInputListener.h"

#include "actors/Actor.h"
#include "core/LayerManager.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/PointerInput.h"
#include "render/canvas/ActorCanvas.h"
#include "render/canvas/ParticlePool.h"
#include "ui/notice/TipsWindow.h"
#include "ui/window/UIManager.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/views/FollowCamera.h"

namespace varnos {

namespace {

// An actor the player may ask about: not of the neutral camp.
Actor* TipsActor(SceneObj* obj) {
  // A null obj is fine here: the cast yields null and so does the function.
  auto* actor = dynamic_cast<Actor*>(obj);
  return actor && actor->targetCamp != AttackTargetCamp::neutral ? actor : nullptr;
}

void OpenActorTips(Actor* actor) {
  if (UIManager* ui = UIManager::TryGetInstance())
    ui->OpenWindowByName("ActorTipsWindow", MyWindow::ParamList{actor}, false);
}

}  // namespace

bool TownInputListener::NewPress(engine::Vector2& at, bool& onWindow) {
  bool pressed = false;
  // The order must match the slots of seenPresses_.
  const int ids[] = {0, -1};
  for (std::size_t i = 0; i < seenPresses_.size(); ++i) {
    engine::PointerTouch* touch = engine::PointerInput::GetTouch(ids[i]);
    if (touch->pressCount == seenPresses_[i]) continue;
    // Stored for both touches, even after a press was found. With {3, 5} seen and counts of 4 and
    // 6, the finger's position is reported and the mouse press is used up with it.
    seenPresses_[i] = touch->pressCount;
    if (!pressed) {
      at = touch->pos;
      onWindow = touch->pressOnObject;
    }
    pressed = true;
  }
  return pressed;
}

void TownInputListener::ForgetPresses() {
  engine::Vector2 ignored;
  bool onWindow = false;
  NewPress(ignored, onWindow);
}

void TownInputListener::Update() {
  FollowCamera* follow = FollowCamera::Instance();
  engine::Vector2 at;
  bool onWindow = false;
  // Presses are taken also while there is no camera or the press lands on a window, so that
  // none of them waits for a later frame. A press on a widget stays the window's when its click
  // has closed the window by now (a dialog's button over the map).
  if (!NewPress(at, onWindow) || !follow) return;
  if (onWindow || UIManager::RaycastUI(at)) return;
  OnTap(at);
}

void TownInputListener::OnTap(const engine::Vector2& at) {
  FollowCamera* follow = FollowCamera::Instance();
  engine::Camera* cam = follow ? follow->followCamera() : nullptr;
  if (!cam) return;
  std::uint32_t mask = static_cast<std::uint32_t>(LayerManager::backgroundLayerMask() |
                                                  LayerManager::obstacleLayerMask());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay({at.x, at.y, 0}), hit, kRayLength, mask))
    return;
  engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
  // An obstacle whose model gives no actor to show, a neutral one included, falls through to the
  // cell lookup.
  if (go && go->layer() == LayerManager::obstacleLayer()) {
    ActorCanvas* model = go->GetComponentInParent<ActorCanvas>();
    if (Actor* actor = model ? TipsActor(SceneObj::From(model->sceneObj())) : nullptr) {
      OpenActorTips(actor);
      return;
    }
  }
  ISceneObjMap* map = tileMapMng ? tileMapMng : ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return;
  int x = 0, y = 0;
  tileMap->GetTileCoordinate(hit.point, x, y);
  // The highest layer with an actor or a resource wins. A plain object on 3 is passed over, so a
  // resource on 2 opens its tips and layer 1 is not asked.
  for (int layer = 3; layer >= 1; --layer) {
    SceneObj* obj = map->GetSceneObj(layer, x, y);
    if (!obj) continue;
    if (dynamic_cast<Actor*>(obj)) {
      // A neutral actor opens nothing, yet still ends the search and hides the layers below.
      if (Actor* actor = TipsActor(obj)) OpenActorTips(actor);
      return;
    }
    if (auto resource = obj->GetResourcesData()) {
      UIManager* ui = UIManager::TryGetInstance();
      if (auto* tips = ui ? ui->OpenWindow<TipsWindow>(false) : nullptr)
        tips->ShowTips(GameUtils::GetResourcesName(*resource),
                       GameUtils::GetResourcesDes(*resource));
      return;
    }
  }
}

void TownInputListener::Indicator(int x, int y) {
  SceneObj* hero = player.get();
  ISceneObjMap* map = tileMapMng ? tileMapMng : ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return;
  // Without a hero this test is skipped and CanWalk gets null.
  if (hero && hero->xPos() == x && hero->yPos() == y) return;
  if (!map->CanWalk(hero, x, y)) return;
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(kIndicatorEffect);
  if (!effect) return;
  effect->SetObstacleLayer(x, y, CanvasWeight::Weight1);
  effect->duration = kIndicatorTime;
  effect->SetTurnOn(true);
  Utils::SetTransParent(effect->gameObject(), tileMap->transform());
  // Placed after the reparenting, so that a change of parent cannot shift the final position.
  effect->transform()->SetPosition(tileMap->CoordinateToPostion(x, y));
}

}  // namespace varnos
