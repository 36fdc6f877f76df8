#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneObjType.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/sprite/SpriteAnimation.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "platform/sprite/SpriteDefinition.h"
#include "platform/sprite/SpriteDefinitionData.h"
#include "render/sprite/AttachedSprite.h"
#include "render/sprite/EntranceDirection.h"
#include "render/sprite/ReplaceSprite.h"

namespace varnos {

// The game's fields of a sprite definition, read from the same record as the toolkit's:
// walkability, scene-object kind, the frame grid of its sprite-sheet animation, attached and
// replacement sprites, clip library, model key, blocked cells and put point. The operations that
// also need the toolkit's fields (the atlas rotation) take the definition.
class GameSpriteDefinition final : public engine::SpriteDefinitionData {
 public:
  bool canWalkable = true;
  SceneObjType sceneObjType = SceneObjType::None;
  std::int32_t horizontal = 1;
  std::int32_t vertical = 1;
  float intervalTime = 0.5f;
  std::int32_t vertexIndex = 0;
  std::int32_t vertexCount = 0;
  bool metafile = false;
  bool attach = false;
  float curTime = 0;
  std::string replaceSpriteCollectionName;
  std::int32_t replaceSpriteId = 0;
  std::string animationName;
  std::int32_t clipId = 0;
  std::string actorFBXName;
  std::string effectPath;
  std::string fbxGUIID;
  // Further blocked cells as tile-key offsets from the object's cell.
  std::vector<std::int32_t> dontcanwalkable;
  engine::Vector3 scale{1, 1, 1};
  EntranceDirection entranceDirenction = EntranceDirection::None;
  bool canbreak = true;
  bool playAwake = true;
  engine::Vector2 uv0;
  engine::Vector2 uv1;
  std::vector<AttachedSprite> frontSprite;
  std::vector<AttachedSprite> backSprite;
  std::vector<ReplaceSprite> replaceSprite;
  engine::Vector2 putPoint;

  // The game data of a definition; defaults when it carries none.
  static const GameSpriteDefinition& Of(const engine::SpriteDefinition& d);

  // Frames across and down, swapped for the toolkit's own atlas rotation (flip mode 1).
  static int Horizontal(const engine::SpriteDefinition& d);
  static int Vertical(const engine::SpriteDefinition& d);
  engine::Vector2 uvSize() const { return uv1 - uv0; }
  // The corner nearest uv0 of one cell of the 4 x 4 grid over [uv0, uv1].
  static engine::Vector2 GetUVPoint(const engine::SpriteDefinition& d, int uvKey);
  // That cell's four texture coordinates, inset by 0.001.
  static std::array<engine::Vector2, 4> GetTileMeshUVs(const engine::SpriteDefinition& d,
                                                       int uvKey);
  // nullptr for an empty name.
  std::shared_ptr<const engine::SpriteCollectionData> replaceSpriteCollection() const;
  std::shared_ptr<const engine::SpriteAnimation> animation() const;
  // The first replacement for the behaviour, or nullptr.
  const ReplaceSprite* GetReplaceSprite(TileBehaviorType type) const;

  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
