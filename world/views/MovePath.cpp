/*
 * Keeps the sprites of a path by cell and returns them to their pool, one by one as the hero moves
 * or all together through HideMovePath. There is one instance per runtime, made on demand by
 * CreateMovePath, and Start subscribes it to the hero's coordinate changes.
 */
#include "world/views/MovePath.h"

#include "core/GridMap.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"

namespace varnos {

MovePath* MovePath::CreateMovePath() {
  if (MovePath* existing = instance_.get()) return existing;
  engine::GameObject* go = engine::GameObject::Create("MovePath");
  auto* path = go->AddComponent<MovePath>();
  instance_ = engine::Ref<MovePath>(path);
  path->SetLowLayer(CanvasWeight::Weight3);
  return path;
}

void MovePath::Start() {
  // The hero is asked for once, so getHero must be set and able to supply him before Start runs.
  const std::function<ICanvasSceneObj*()>* source = getHero.find();
  ICanvasSceneObj* hero = source && *source ? (*source)() : nullptr;
  // Never taken off: the path lives as long as the map scene and its hero.
  if (hero)
    hero->actionCoordinateChange() +=
        ICanvasSceneObj::CoordinateChange::Handler(this, &MovePath::CoordinateChange);
}

void MovePath::CoordinateChange(ICanvasSceneObj* obj, int /*lastX*/, int /*lastY*/) {
  if (!obj) return;
  // The key comes from the object's current cell, not the last one: after a step from (3, 4) to
  // (4, 4), the sprite at (4, 4) goes.
  auto it = curSprite.find(Korbane::GridMap::GetPoint(obj->xPos(), obj->yPos()));
  if (it == curSprite.end()) return;
  if (SpriteCanvas* canvas = it->second.get()) PoolCtrl::Revert(canvas);
  curSprite.erase(it);
}

void MovePath::HideMovePath() {
  MovePath* path = instance_.get();
  if (!path) return;
  for (auto& [key, canvas] : path->curSprite)
    if (canvas) PoolCtrl::Revert(canvas.get());
  path->curSprite.clear();
}

void MovePath::RenderOrder(std::int32_t order) {
  for (auto& [key, canvas] : curSprite)
    if (canvas) canvas->RenderOrder(order);
}

}  // namespace varnos
