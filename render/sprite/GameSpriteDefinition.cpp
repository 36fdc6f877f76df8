/*
 * Reads the game's own data from a toolkit sprite definition and does the texture-grid arithmetic
 * on it. The static methods go through Of, which finds the attached data or falls back to
 * defaults, so callers need no null check. Atlas rotation is handled here too: the frame counts
 * and the grid cells swap axes for a rotated sprite.
 */
#include "render/sprite/GameSpriteDefinition.h"

namespace varnos {

ENGINE_SPRITE_DEFINITION_DATA(GameSpriteDefinition)

const GameSpriteDefinition& GameSpriteDefinition::Of(const engine::SpriteDefinition& d) {
  // One shared instance serves all definitions without data. Its grid is 1 x 1, which SceneSprite
  // treats as not animated.
  static const GameSpriteDefinition defaults;
  const auto* data = d.dataAs<GameSpriteDefinition>();
  return data ? *data : defaults;
}

int GameSpriteDefinition::Horizontal(const engine::SpriteDefinition& d) {
  const GameSpriteDefinition& g = Of(d);
  // A sheet of 4 across and 2 down, stored rotated, gives 2 here and 4 from Vertical.
  return d.flipped == 1 ? g.vertical : g.horizontal;
}

int GameSpriteDefinition::Vertical(const engine::SpriteDefinition& d) {
  const GameSpriteDefinition& g = Of(d);
  return d.flipped == 1 ? g.horizontal : g.vertical;
}

engine::Vector2 GameSpriteDefinition::GetUVPoint(const engine::SpriteDefinition& d, int uvKey) {
  const GameSpriteDefinition& g = Of(d);
  engine::Vector2 q = g.uvSize() / 4.0f;
  // Keys run from 0 to 15. The quotient counts cells away from uv0 along one axis, and the
  // remainder counts back towards it along the other: key 1 gives a = 0 and b = 2, key 6 gives 1
  // and 1. A flipped sprite exchanges the axes.
  float a = static_cast<float>(uvKey / 4);
  float b = static_cast<float>(3 - uvKey % 4);
  if (d.flipped == 0) return {g.uv0.x + q.x * a, g.uv0.y + q.y * b};
  return {g.uv0.x + q.x * b, g.uv0.y + q.y * a};
}

std::array<engine::Vector2, 4> GameSpriteDefinition::GetTileMeshUVs(
    const engine::SpriteDefinition& d, int uvKey) {
  // Keeps sampling just inside the cell, so that filtering does not pick up its neighbours. It is
  // in texture coordinates, not a share of the cell.
  constexpr float kInset = 0.001f;
  engine::Vector2 q = Of(d).uvSize() / 4.0f;
  engine::Vector2 p = GetUVPoint(d, uvKey);
  // The order is x first, then y, starting from the corner nearest uv0, whether flipped or not.
  return {{{p.x + kInset, p.y + kInset},
           {p.x + q.x - kInset, p.y + kInset},
           {p.x + kInset, p.y + q.y - kInset},
           {p.x + q.x - kInset, p.y + q.y - kInset}}};
}

std::shared_ptr<const engine::SpriteCollectionData> GameSpriteDefinition::replaceSpriteCollection()
    const {
  return engine::SpriteCollectionData::Find(replaceSpriteCollectionName);
}

std::shared_ptr<const engine::SpriteAnimation> GameSpriteDefinition::animation() const {
  if (animationName.empty()) return nullptr;
  return engine::SpriteAnimation::Find(animationName);
}

const ReplaceSprite* GameSpriteDefinition::GetReplaceSprite(TileBehaviorType type) const {
  for (const ReplaceSprite& r : replaceSprite)
    if (r.tileBehaviorType == type) return &r;
  return nullptr;
}

void GameSpriteDefinition::Reflect(engine::Fields& f) {
  f("canWalkable", canWalkable)("sceneObjType", sceneObjType)("horizontal", horizontal);
  f("vertical", vertical)("intervalTime", intervalTime)("vertexIndex", vertexIndex);
  f("vertexCount", vertexCount)("metafile", metafile)("attach", attach)("curTime", curTime);
  f("replaceSpriteCollectionName", replaceSpriteCollectionName)("replaceSpriteId", replaceSpriteId);
  f("animationName", animationName)("clipId", clipId)("actorFBXName", actorFBXName);
  f("effectPath", effectPath)("fbxGUIID", fbxGUIID)("dontcanwalkable", dontcanwalkable);
  f("scale", scale)("entranceDirenction", entranceDirenction)("canbreak", canbreak);
  f("playAwake", playAwake)("uv0", uv0)("uv1", uv1)("frontSprite", frontSprite);
  f("backSprite", backSprite)("replaceSprite", replaceSprite)("putPoint", putPoint);
}

}  // namespace varnos
