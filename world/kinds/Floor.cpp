/*
 * Answers whether a floor can break and reacts to knocks and dissolving according to the
 * replacements its sprite defines. Knock goes through ToReplace, which destroys a floor that has
 * no replacement, while ToDissolve clears the surface lying on the floor.
 */
#include "world/kinds/Floor.h"

#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

SCENE_OBJ_KIND(Floor, Floor);

const GameSpriteDefinition* Floor::Definition() const {
  const engine::SpriteDefinition* def = MapDefinition(spriteId);
  return def ? &GameSpriteDefinition::Of(*def) : nullptr;
}

bool Floor::canbreak() const {
  const GameSpriteDefinition* def = Definition();
  // A sprite without a definition counts as breakable.
  return !def || def->canbreak;
}

bool Floor::Knock() {
  ToReplace(TileBehaviorType::Knock);
  return false;
}

bool Floor::ToReplace(TileBehaviorType behaviour) {
  if (!GetReplaceSprite(behaviour, nullptr)) DestroyOneself();
  return true;
}

void Floor::ChangeSprite(TileBehaviorType behaviour) {
  const GameSpriteDefinition* def = Definition();
  if (!def || !def->GetReplaceSprite(behaviour)) DestroyOneself();
}

bool Floor::ToDissolve(TileBehaviorType behaviour, SceneObj* /*obj*/) {
  const ReplaceSprite* knock = GetReplaceSprite(TileBehaviorType::Knock, nullptr);
  // Both replacements must exist, the second looked up with the knock one passed along; otherwise
  // nothing changes.
  if (!knock || !GetReplaceSprite(behaviour, knock)) return false;
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return true;
  // The result stays true when no surface lies here: it tells that the floor can dissolve, not
  // that something was removed.
  if (SceneObj* surface = map->GetRealSceneObj(2, xPos(), yPos())) {
    int x = 0, y = 0;
    TileXY(x, y);
    tileMap->SetTile(x, y, 2, kNoSprite);
    map->RemoveSceneObjByData(surface, true, false);
  }
  return true;
}

void Floor::Dissolve() { (void)GetReplaceSprite(TileBehaviorType::Knock, nullptr); }

}  // namespace varnos
