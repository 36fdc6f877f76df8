/*
 * Lights or darkens the surface tile of a buff floor as actors step on, leave or die, and takes
 * the floor's buff off its holder. mBuffActor and mBuffImp are the state shared by the handlers.
 * OnInit sets the first tint and holder, then the coordinate and death handlers, called from
 * outside, compare actors with that holder.
 */
#include "world/kinds/BuffFloor.h"

#include "actors/Actor.h"
#include "core/Stage.h"
#include "core/events/EventArgs.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

namespace {
// A fifth of white in each colour channel with full alpha: the tile gets dark, not transparent.
const engine::Color kDark{0.2f, 0.2f, 0.2f, 1};

bool StandsHere(const SceneObj* obj) {
  return obj &&
         (obj->sceneObjType == SceneObjType::Mob || obj->sceneObjType == SceneObjType::Player ||
          obj->sceneObjType == SceneObjType::Partner);
}
}  // namespace

void BuffFloor::OnInit() {
  FloorBase::OnInit();
  Stage* stage = Stage::curstage();
  if (stage && stage->stageType() == StageType::TownStage) return;
  timerCtrl().StartFramer(1, TimeMode::Once, [this] {
    // The map is looked up when the timer fires, not when the floor is created. An empty cell is
    // tinted too, so an unoccupied floor starts dark.
    ISceneObjMap* map = ISceneObjMap::Current();
    SceneObj* actor = map ? map->GetSceneActor(xPos(), yPos()) : nullptr;
    SetBuffEffect(actor != nullptr);
    mBuffActor = actor;
  });
}

void BuffFloor::SetBuffEffect(bool show) {
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  tileMap->SetTileColor(x, y, 2, show ? engine::Color::white() : kDark);
}

void BuffFloor::LoseBuff() {
  // RemoveBuff needs both a holder that is an Actor and a buff that was set; the two references
  // are cleared in either case.
  if (auto* actor = dynamic_cast<Actor*>(mBuffActor.get()); actor && mBuffImp)
    actor->RemoveBuff(mBuffImp);
  mBuffActor = nullptr;
  mBuffImp = nullptr;
}

// Compares the object's present cell with the floor's, so the last coordinates are not needed.
// Objects other than mobs, players and partners change nothing, and a holder that is still on the
// cell keeps its buff.
void BuffFloor::PlayerCoordinateChange(SceneObj* obj, int /*lastX*/, int /*lastY*/) {
  if (!StandsHere(obj)) return;
  bool here = obj->xPos() == xPos() && obj->yPos() == yPos();
  SceneObj* holder = mBuffActor.get();
  if (!holder) {
    if (here) SetBuffEffect(true);
  } else if (obj == holder) {
    if (!here) {
      SetBuffEffect(false);
      LoseBuff();
    }
  } else if (here) {
    // Another actor arrives: the holder loses the buff.
    if (auto* actor = dynamic_cast<Actor*>(holder); actor && mBuffImp) actor->RemoveBuff(mBuffImp);
  }
}

void BuffFloor::OnActorDeath(const EventArgs* e) {
  auto* one = dynamic_cast<const EventArgs1<Actor*>*>(e);
  // The null test on param1 matters: with no holder, mBuffActor.get() is null as well and the
  // comparison would match.
  if (!one || !one->param1 || one->param1 != mBuffActor.get()) return;
  SetBuffEffect(false);
  LoseBuff();
}

bool BuffFloor::Knock() {
  if (!GetReplaceSprite(TileBehaviorType::Knock, nullptr)) return false;
  ToReplace(TileBehaviorType::Knock);
  return true;
}

void BuffFloor::ToReplace(TileBehaviorType behaviour) {
  if (!GetReplaceSprite(behaviour, nullptr)) DestroyOneself();
}

// Looks up the replacement's own definition without replacing anything, so the floor keeps its
// sprite.
SceneObjType BuffFloor::WellLidType() const {
  const ReplaceSprite* knock = GetReplaceSprite(TileBehaviorType::Knock, nullptr);
  const engine::SpriteDefinition* def = knock ? MapDefinition(knock->spriteId) : nullptr;
  return def ? GameSpriteDefinition::Of(*def).sceneObjType : SceneObjType::None;
}

void BuffFloor::OnDestroy() {
  FloorBase::OnDestroy();
  mBuffActor = nullptr;
  mBuffImp = nullptr;
}

}  // namespace varnos
