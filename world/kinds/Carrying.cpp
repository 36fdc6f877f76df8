/*
 * Seats a hero on a carrier, glides both to desPos and puts the hero down on a neighbouring cell.
 * MakeFront prepares the front canvas and the seat offset at init, and SitToCarrying uses that
 * offset and records the rider. StartMove then moves carrier and rider together, and Debarkation
 * ends the ride by handing the hero back to the map. The calls are meant to come in that order, as
 * rider_ links them.
 */
#include "world/kinds/Carrying.h"

#include <string>

#include "actors/ActorModel.h"
#include "actors/Target.h"
#include "core/Utils.h"
#include "core/pools/PoolCtrl.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

void Carrying::OnInit() {
  TileAssembly::OnInit();
  MakeFront();
}

void Carrying::MakeFront() {
  // Reset first, so that each early return below leaves a defined seat offset, the carrier's own
  // origin.
  putPoint_ = engine::Vector3::zero();
  SpriteCanvas* sprite = GetCanvas<SpriteCanvas>();
  if (!sprite) return;
  // The collection of the carrier's own definition (the map's), else the canvas's.
  const engine::SpriteCollectionData* collection = spriteCollection();
  if (!collection) collection = sprite->collectionData();
  if (!collection) return;
  const engine::SpriteDefinition* def = collection->Definition(spriteId & kSpriteIndexMask);
  if (!def) return;
  const GameSpriteDefinition& game = GameSpriteDefinition::Of(*def);
  if (game.frontSprite.empty() || game.frontSprite[0].spriteIndexs.empty()) return;
  const AttachedSpriteIndex& e = game.frontSprite[0].spriteIndexs[0];
  // The index comes from sprite data, so it is checked against the positions before use; a bad one
  // means no front part.
  if (e.index < 0 || static_cast<std::size_t>(e.index) >= def->positions.size()) return;
  engine::Vector3 anchor = def->positions[static_cast<std::size_t>(e.index)];
  const engine::SpriteDefinition* front = collection->Definition(e.spriteId);
  if (!front || front->positions.empty()) return;
  SpriteCanvas* made =
      SpriteCanvasPool::Instance().GetSpriteCanvas(CanvasCollectionName(collection), e.spriteId);
  if (!made) return;
  frontCanvas = made;
  putPoint_ = engine::Vector3(GameSpriteDefinition::Of(*front).putPoint.x,
                              GameSpriteDefinition::Of(*front).putPoint.y, 0);
  made->gameObject()->SetName("carryingFront");
  Utils::SetTransParent(made->gameObject(), sprite->transform());
  // Lays the front sprite's first position on the carrier's chosen one. With an anchor of (0.5, 1)
  // and a first front position of (0.5, 0.25), the front canvas is offset by (0, 0.75).
  made->transform()->SetLocalPosition(anchor - front->positions[0]);
  made->SetObstacleLayer(this, CanvasWeight::Weight3);
}

void Carrying::OnDestroy() {
  TileAssembly::OnDestroy();
  // The front canvas came from the pool, so it goes back there; the rider is only forgotten.
  if (SpriteCanvas* front = frontCanvas.get()) PoolCtrl::Revert(front);
  frontCanvas = nullptr;
  rider_ = nullptr;
  ismove = false;
}

void Carrying::SitToCarrying(SceneObj* hero) {
  CanvasRender* seat = hero ? hero->canvas.get() : nullptr;
  if (!seat) return;
  rider_ = hero;
  Utils::SetTransParent(seat->gameObject(), trans());
  // The offset is local and counts from the carrier, so the seat must be reparented before it is
  // set.
  seat->transform()->SetLocalPosition(putPoint_);
  seat->SetObstacleLayer(hero->xPos(), hero->yPos(), CanvasWeight::Weight2);
  if (auto* model = dynamic_cast<ActorModel*>(hero)) model->SetCurveDirection(moveDir());
}

void Carrying::StartMove(std::function<void()> complete) {
  ismove = true;
  float distance = engine::Vector3::Distance(position(), desPos);
  Target::UnLockTarget(this);
  // Dividing distance by speed keeps the pace even on long and short rides: a distance of 6 at
  // speed 3 gets a duration of 2. A zero or negative speed gives a duration of 0 instead of a
  // division by zero.
  curveCtrl().StartCurve(
      curveId, Ease::Type::Linear, position(), desPos, speed > 0 ? distance / speed : 0,
      [this](engine::Vector3 v) {
        SetPosition(v);
        if (engine::Transform* t = trans()) t->SetPosition(position());
        // The rider's object position is updated at each step as well, since parenting the seat
        // moves only its transform. Without a rider the carrier glides alone.
        if (SceneObj* rider = rider_.get()) rider->SetPosition(position());
      },
      [this, complete = std::move(complete)] {
        // Cleared before the callback runs, so that Stop() already answers true inside it.
        ismove = false;
        if (complete) complete();
      });
}

bool Carrying::Debarkation(SceneObj* hero) {
  CanvasRender* seat = hero ? hero->canvas.get() : nullptr;
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!seat || !tileMap) return false;
  struct Step {
    int dx, dy;
    MoveDirection dir;
  };
  using D = MoveDirection;
  const Step forward{0, 1, D::Forward}, right{1, 0, D::Right}, backward{0, -1, D::Backward},
      left{-1, 0, D::Left};
  // The cell ahead comes first, then the two sides; the cell behind is never tried. A carrier at
  // (5, 5) moving right tries (6, 5), then (5, 6), then (5, 4).
  Step order[3];
  switch (moveDir()) {
    case D::Forward:
      order[0] = forward, order[1] = right, order[2] = left;
      break;
    case D::Backward:
      order[0] = backward, order[1] = right, order[2] = left;
      break;
    case D::Right:
      order[0] = right, order[1] = forward, order[2] = backward;
      break;
    case D::Left:
      order[0] = left, order[1] = forward, order[2] = backward;
      break;
  }
  for (const Step& s : order) {
    int x = xPos() + s.dx, y = yPos() + s.dy;
    if (!map->CanWalk(hero, x, y)) continue;
    Utils::SetTransParent(seat->gameObject(), tileMap->transform());
    // The hero faces the way of the step actually taken, which may differ from the carrier's
    // direction.
    hero->SetMoveDir(s.dir);
    CanvasRender* body = canvas.get();
    engine::Transform* parent = body ? body->transform()->parent() : tileMap->transform();
    Utils::SetTransParent(seat->gameObject(), parent);
    engine::Vector3 at = tileMap->CoordinateToPostion(x, y);
    hero->SetPosition(at);
    seat->transform()->SetPosition(at);
    seat->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight1);
    // Only the recorded rider is forgotten; another hero stepping off leaves rider_ as it is.
    if (rider_.get() == hero) rider_ = nullptr;
    return true;
  }
  engine::Log::Warning("Carrying has no free cell to step off at " + std::to_string(xPos()) + " " +
                       std::to_string(yPos()));
  return false;
}

}  // namespace varnos
