#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/sprite/GameSpriteDefinition.h"
#include "tests/world/objects/SceneMapFixture.h"

namespace varnos::testing {

// Sprites of the kinds, after the scene fixture's.
enum KindSprite {
  kChest = 10,
  kBuffObject = 11,
  kCarrier = 12,
  kCarrierFront = 13,
  kBreaker = 14,
  kBroken = 15,
};

// The scene fixture map with the sprites the kinds need: an animated chest (the sample clip
// library "Tiles"), a buff object naming its effect, a carrier whose front part sits on its
// vertex 3, and a breakable with its knock replacement.
class KindsFixture : public SceneMapFixture {
 public:
  static constexpr const char* kBuffEffect = "Prefabs/Effect/TileBreak";

  KindsFixture() {
    auto c = std::make_shared<engine::SpriteCollectionData>(*map->spriteCollection);
    auto chest = std::make_shared<GameSpriteDefinition>();
    chest->canWalkable = false;
    chest->animationName = "Tiles";
    c->spriteDefinitions.push_back(Quad("chest", chest));
    auto buff = std::make_shared<GameSpriteDefinition>();
    buff->effectPath = kBuffEffect;
    buff->putPoint = {0.25f, 0.5f};
    c->spriteDefinitions.push_back(Quad("buff", buff));
    auto carrier = std::make_shared<GameSpriteDefinition>();
    AttachedSprite front;
    front.spriteIndexs = {AttachedSpriteIndex{kCarrierFront, 3, 4}};
    carrier->frontSprite = {front};
    c->spriteDefinitions.push_back(Quad("carrier", carrier));
    auto seat = std::make_shared<GameSpriteDefinition>();
    seat->putPoint = {0.1f, 0.3f};
    engine::SpriteDefinition frontDef = Quad("carrierFront", seat);
    frontDef.positions[0] = {0.5f, 0.25f, 0};
    c->spriteDefinitions.push_back(frontDef);
    auto breaker = std::make_shared<GameSpriteDefinition>();
    breaker->replaceSprite = {ReplaceSprite{TileBehaviorType::Knock, kBroken}};
    c->spriteDefinitions.push_back(Quad("breaker", breaker));
    c->spriteDefinitions.push_back(Quad("broken", std::make_shared<GameSpriteDefinition>()));
    map->spriteCollection = c;
  }

  // The tile on the object's layer at its cell.
  std::int32_t Tile(const SceneObj& obj) const {
    int x = 0, y = 0;
    Utils::CoordinationToTileXY(obj.xPos(), obj.yPos(), x, y);
    return map->GetTile(x, y, obj.layer());
  }
};

}  // namespace varnos::testing
